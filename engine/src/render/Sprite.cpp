/*
 * Shows a sprite frame, a rectangle of a texture that may be trimmed or stored turned, as a single
 * quad. Whatever picture a sprite is given, be it a file, a texture, a rectangle or a frame,
 * reaches showFrame as a SpriteFrame, which sets frame_, texture_ and the content size together.
 * Callers work in points and frames in texture pixels, so the content scale factor converts
 * between them. draw works out the corners and texture coordinates and passes them to the
 * renderer, which does the batching.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    auto* sprite = new Sprite();
    return finishCreate(sprite,
                        sprite->initWithTexture(TextureCache::instance().addImage(file), rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->initWithSpriteFrameName(name));
}

Sprite::~Sprite() {
    if (frame_)
        frame_->release();
    if (texture_)
        texture_->release();
}

// Called qualified by the other initialisers: game sprites override init() to call them.
bool Sprite::init() {
    if (!Node::init())
        return false;
    // The position names the sprite's centre. RenderTexture counts on this when it places its
    // sprite at half its own size to cover its area.
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::instance().addImage(file));
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture || !Sprite::init())
        return false;
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture || !Sprite::init())
        return false;
    // The rectangle is in points, the frame in pixels. At a scale of 2, origin (10, 20) and size
    // 30 by 40 select pixels from (20, 40), sized 60 by 80.
    const float scale = Director::instance().getContentScaleFactor();
    showFrame(SpriteFrame::create(texture, Rect(rect.origin * scale, rect.size * scale)));
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !Sprite::init())
        return false;
    showFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named %s", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        // Frame and texture are dropped together, as draw needs both, and the content size falls
        // to zero.
        assignRetained(frame_, static_cast<SpriteFrame*>(nullptr));
        assignRetained(texture_, static_cast<Texture2D*>(nullptr));
        setContentSize(Size());
        return;
    }
    // A plain texture becomes a frame that covers all of it. Going through setSpriteFrame keeps
    // the batch check in force here too.
    setSpriteFrame(SpriteFrame::create(texture, Rect(Point(), texture->getContentSizeInPixels())));
}

void Sprite::setTextureRect(const Rect& rect) {
    if (!texture_)
        return;
    const float scale = Director::instance().getContentScaleFactor();
    setSpriteFrame(SpriteFrame::create(texture_, Rect(rect.origin * scale, rect.size * scale)));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    // SpriteBatchNode checks the texture only when a sprite is added, so a later change has to be
    // checked here. On a mismatch the old frame stays.
    if (batchNode_ && frame->getTexture() != batchNode_->getTexture()) {
        log("Sprite: a sprite in a batch cannot show a frame of another texture");
        return;
    }
    showFrame(frame);
}

// The one place where a new frame is taken on. The frame must not be null, and texture_ follows it
// so that the frame's rectangle is measured against the right texture.
void Sprite::showFrame(SpriteFrame* frame) {
    assignRetained(frame_, frame);
    assignRetained(texture_, frame->getTexture());
    const float scale = Director::instance().getContentScaleFactor();
    // Uses the untrimmed size, so trimming does not move the anchor or the layout. A 100 by 80
    // pixel original at a scale of 2 measures 50 by 40 points, even if only 60 by 50 pixels of it
    // are stored.
    const Size original = frame->getOriginalSizeInPixels();
    setContentSize(Size(original.width / scale, original.height / scale));
}

// Compares what is shown rather than pointers, because setTexture and setTextureRect make a new
// frame on each call. The original size is not compared.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame_ && frame->getTexture() == frame_->getTexture() &&
           frame->getRectInPixels() == frame_->getRectInPixels() &&
           frame->isRotated() == frame_->isRotated() &&
           frame->getOffsetInPixels() == frame_->getOffsetInPixels();
}

void Sprite::setDisplayFrame(Ref* frame) {
    auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame);
    if (!spriteFrame) {
        log("Sprite: a display frame must be a sprite frame");
        return;
    }
    setSpriteFrame(spriteFrame);
}

Ref* Sprite::getDisplayFrame() const {
    return frame_;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& toWorld, uint8_t displayedOpacity,
                  Color3B displayedColor) {
    // Both texture sizes are divisors further down, so an empty texture stops here.
    if (!renderer || !frame_ || !texture_ || texture_->getPixelsWide() <= 0 ||
        texture_->getPixelsHigh() <= 0)
        return;
    const float scale = Director::instance().getContentScaleFactor();
    const Rect& rect = frame_->getRectInPixels();
    const Size original = frame_->getOriginalSizeInPixels();
    const Point offset = frame_->getOffsetInPixels();
    // A trimmed picture sits in its untrimmed box moved by the offset; mirroring mirrors that too.
    const float offsetX = flipX_ ? -offset.x : offset.x;
    const float offsetY = flipY_ ? -offset.y : offset.y;
    // With a 100 by 80 original, a 60 by 50 picture, offset (5, -3) and scale 1, left = 40 / 2 + 5
    // = 25 and bottom = 30 / 2 - 3 = 12, so right = 85 and top = 62. With flipX_ set, left becomes
    // 20 - 5 = 15.
    const float left = ((original.width - rect.size.width) / 2 + offsetX) / scale;
    const float bottom = ((original.height - rect.size.height) / 2 + offsetY) / scale;
    const float right = left + rect.size.width / scale;
    const float top = bottom + rect.size.height / scale;

    const float textureWidth = static_cast<float>(texture_->getPixelsWide());
    const float textureHeight = static_cast<float>(texture_->getPixelsHigh());
    const bool rotated = frame_->isRotated();
    // (u, v) runs over the shown picture, 0 to 1, from its top-left corner.
    auto textureAt = [&](float u, float v) {
        // Mirroring changes the texture coordinates and leaves the corners in place, so the quad
        // keeps its corner order.
        if (flipX_)
            u = 1 - u;
        if (flipY_)
            v = 1 - v;
        // A rotated frame is stored turned clockwise: the picture's left edge is the top row.
        const float x = rotated ? rect.origin.x + (1 - v) * rect.size.height
                                : rect.origin.x + u * rect.size.width;
        // The rectangle's size is that of the upright picture, so a turned 60 by 50 frame takes 50
        // pixels across and 60 down in the texture. With its origin at (10, 20), the picture's
        // top-left corner reads (10 + 50, 20) = (60, 20) and its bottom-left corner (10, 20).
        const float y =
            rotated ? rect.origin.y + u * rect.size.width : rect.origin.y + v * rect.size.height;
        return Point(x / textureWidth, y / textureHeight);
    };
    // Bottom-left, bottom-right, top-left, top-right: the renderer's index lists and its test for
    // turned frames depend on this order.
    const TexturedQuad quad = {
        QuadVertex{toWorld.apply(Point(left, bottom)), textureAt(0, 1)},
        QuadVertex{toWorld.apply(Point(right, bottom)), textureAt(1, 1)},
        QuadVertex{toWorld.apply(Point(left, top)), textureAt(0, 0)},
        QuadVertex{toWorld.apply(Point(right, top)), textureAt(1, 0)},
    };
    // The batch's function overrides the sprite's own, so neighbours in a batch do not split the
    // renderer's batch over blending.
    const BlendFunc blend = batchNode_ ? batchNode_->getBlendFunc() : blend_;
    renderer->drawTexturedQuad(
        texture_, quad, {displayedColor.r, displayedColor.g, displayedColor.b, displayedOpacity},
        blend);
}

}  // namespace engine
