/*
 * Draws a picture as a three by three grid of sprites cut from one texture, so it can be resized
 * while its borders keep their size. The cap insets mark the stretching middle of the picture.
 * Changing them rebuilds the sprites and lays them out, while changing the content size just
 * repeats the layout. Both steps derive their columns and rows from the same originalSize_ and
 * capInsets_, so these must be set before either runs.
 */
#include "engine/ui/NineSliceSprite.h"

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Three spans along one axis: the fixed start, the stretching middle, the fixed end.
struct Spans {
    float start, middle, end;
};

// A length of 30 with an inset at 10 that is 12 long gives 10, 12 and 8.
Spans sourceSpans(float length, float insetOrigin, float insetLength) {
    return {insetOrigin, insetLength, length - insetOrigin - insetLength};
}

// Spans of 10, 12 and 8 laid into 50 become 10, 32 and 8. Laid into 9, the fixed 18 does not fit,
// so both ends are halved to 5 and 4 and the middle vanishes.
Spans targetSpans(const Spans& source, float length) {
    const float fixed = source.start + source.end;
    if (fixed >= length) {
        // With no fixed ends and no length to fill, the division would be zero by zero.
        const float shrink = fixed > 0 ? length / fixed : 0;
        return {source.start * shrink, 0, source.end * shrink};
    }
    return {source.start, length - fixed, source.end};
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    return create(file, Rect());
}

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets) {
    auto* sprite = new NineSliceSprite();
    return finishCreate(sprite, sprite->initWithFile(file, capInsets));
}

NineSliceSprite::~NineSliceSprite() {
    if (texture_)
        texture_->release();
}

bool NineSliceSprite::initWithFile(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture || !Node::init())
        return false;
    // The sprite keeps its own reference to the texture, since buildPieces() cuts from it again on
    // each inset change. The destructor releases it.
    assignRetained(texture_, texture);
    const float scale = Director::instance().getContentScaleFactor();
    const Size pixels = texture->getContentSizeInPixels();
    // Layout works in units independent of the content scale: 60 pixels at scale 2 count as 30.
    originalSize_ = Size(pixels.width / scale, pixels.height / scale);
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // The base setter is enough here, as no pieces are built yet; setCapInsets() below builds them
    // and lays them out at this size.
    Node::setContentSize(originalSize_);
    setCapInsets(capInsets);
    return true;
}

void NineSliceSprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layoutPieces();
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    // Insets without an area stand for the middle third: a picture of 30 by 60 gets origin (10,
    // 20) and size 10 by 20. The create() without insets relies on this.
    if (capInsets_.size.width <= 0 || capInsets_.size.height <= 0) {
        const float w = originalSize_.width / 3;
        const float h = originalSize_.height / 3;
        capInsets_ = Rect(w, h, w, h);
    }
    buildPieces();
    layoutPieces();
}

void NineSliceSprite::buildPieces() {
    // The loop takes each slot by reference so that it can be cleared; a slot left empty below is
    // skipped by layoutPieces().
    for (Sprite*& piece : pieces_) {
        if (piece)
            removeChild(piece, true);
        piece = nullptr;
    }
    if (!texture_)
        return;
    const Spans columns =
        sourceSpans(originalSize_.width, capInsets_.origin.x, capInsets_.size.width);
    const Spans rows =
        sourceSpans(originalSize_.height, capInsets_.origin.y, capInsets_.size.height);
    const float columnStarts[3] = {0, columns.start, columns.start + columns.middle};
    const float columnWidths[3] = {columns.start, columns.middle, columns.end};
    const float rowStarts[3] = {0, rows.start, rows.start + rows.middle};
    const float rowHeights[3] = {rows.start, rows.middle, rows.end};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // An inset touching an edge leaves a column or row with no width or height. Making no
            // sprite for it also keeps layoutPieces() from dividing by a zero source size.
            if (columnWidths[column] <= 0 || rowHeights[row] <= 0)
                continue;
            Sprite* piece = Sprite::createWithTexture(
                texture_,
                Rect(columnStarts[column], rowStarts[row], columnWidths[column], rowHeights[row]));
            // With the anchor at the origin, the position set in layoutPieces() is the piece's
            // lower left corner.
            piece->setAnchorPoint(Point());
            addChild(piece);
            pieces_[row * 3 + column] = piece;
        }
    }
}

void NineSliceSprite::layoutPieces() {
    const Size size = getContentSize();
    const Spans sourceColumns =
        sourceSpans(originalSize_.width, capInsets_.origin.x, capInsets_.size.width);
    const Spans sourceRows =
        sourceSpans(originalSize_.height, capInsets_.origin.y, capInsets_.size.height);
    const Spans columns = targetSpans(sourceColumns, size.width);
    const Spans rows = targetSpans(sourceRows, size.height);
    const float xs[3] = {0, columns.start, columns.start + columns.middle};
    const float widths[3] = {columns.start, columns.middle, columns.end};
    const float sourceWidths[3] = {sourceColumns.start, sourceColumns.middle, sourceColumns.end};
    // Rows run from the top of the picture; y runs up from the bottom of the node.
    const float ys[3] = {rows.end + rows.middle, rows.end, 0};
    const float heights[3] = {rows.start, rows.middle, rows.end};
    const float sourceHeights[3] = {sourceRows.start, sourceRows.middle, sourceRows.end};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Sprite* piece = pieces_[row * 3 + column];
            if (!piece)
                continue;
            piece->setPosition(Point(xs[column], ys[row]));
            // Scaling is relative to the cut size: a middle 12 wide that must fill 32 is scaled by
            // 32 / 12, about 2.67, while ends that fit stay at 1.
            piece->setScaleX(widths[column] / sourceWidths[column]);
            piece->setScaleY(heights[row] / sourceHeights[row]);
            // When the fixed ends use up the whole length, the middle has nothing to fill and is
            // hidden until the node grows again.
            piece->setVisible(widths[column] > 0 && heights[row] > 0);
        }
    }
}

}  // namespace engine
