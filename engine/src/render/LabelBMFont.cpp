/*
 * A text node drawn with a bitmap font. initWithString takes the font from BitmapFontCache and
 * retains it and its page textures; updateLabel then lays the text out, and draw sends one quad
 * per placed glyph. The setters store their value and run updateLabel again, so layout_ and the
 * content size follow the text. Characters the font lacks are requested from its fallback during
 * layout.
 */
#include "engine/render/LabelBMFont.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/BitmapFontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Utf8.h"

namespace engine {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment, Point imageOffset) {
    auto* label = new LabelBMFont();
    return finishCreate(label, label->initWithString(text, fntFile, width, alignment, imageOffset));
}

LabelBMFont::~LabelBMFont() {
    for (Texture2D* page : pages_)
        page->release();
    if (font_)
        font_->release();
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment, Point imageOffset) {
    if (!Node::init())
        return false;
    BitmapFont* font = BitmapFontCache::instance().fontForFile(fntFile);
    if (!font)
        return false;
    for (const std::string& pageFile : font->getPageFiles()) {
        Texture2D* page = TextureCache::instance().addImage(pageFile);
        if (!page)
            return false;
        // Retained one by one, so if a later page fails to load, the destructor releases just
        // those taken so far. The order must stay that of the font's page list, as draw indexes
        // pages_ by page number.
        page->retain();
        pages_.push_back(page);
    }
    assignRetained(font_, font);
    fntFile_ = fntFile;
    text_ = text;
    width_ = width;
    alignment_ = alignment;
    imageOffset_ = imageOffset;
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    updateLabel();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    updateLabel();
}

void LabelBMFont::setWidth(float width) {
    width_ = width;
    updateLabel();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    updateLabel();
}

void LabelBMFont::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    breakWithoutSpace_ = breakWithoutSpace;
    updateLabel();
}

// Lays out once to learn which characters are missing, asks the font to supply them and lays out
// again only if it gained a glyph. What is missing after that is logged. The content scale is read
// here, so a later change to it takes effect only at the next layout.
void LabelBMFont::updateLabel() {
    if (!font_)
        return;
    const std::u32string text = decodeUtf8(text_);
    const float scale = Director::instance().getContentScaleFactor();
    layout_ = TextLayout::layout(*font_, text, width_, alignment_, breakWithoutSpace_, scale,
                                 imageOffset_);
    bool supplied = false;
    // The call stands before `|| supplied` so that it runs for every missing character; the other
    // way round, the first success would skip the rest.
    for (char32_t missing : layout_.missing)
        supplied = font_->addFallbackGlyph(missing) || supplied;
    if (supplied)
        layout_ = TextLayout::layout(*font_, text, width_, alignment_, breakWithoutSpace_, scale,
                                     imageOffset_);
    for (char32_t missing : layout_.missing) {
        // The note is kept in the font, so labels that share it also share the record of what was
        // reported.
        if (font_->noteMissing(missing))
            log("LabelBMFont: %s has no character U+%04X", fntFile_.c_str(),
                static_cast<unsigned>(missing));
    }
    setContentSize(layout_.size);
}

void LabelBMFont::draw(Renderer* renderer, const AffineTransform& toWorld, uint8_t displayedOpacity,
                       Color3B displayedColor) {
    if (!renderer)
        return;
    const Color4B color{displayedColor.r, displayedColor.g, displayedColor.b, displayedOpacity};
    for (const PlacedGlyph& glyph : layout_.glyphs) {
        // Numbers past the pages of the file are fallback pages, whose textures the font makes for
        // this renderer. With one file page, page 0 comes from pages_ and page 1 from the font.
        Texture2D* page = static_cast<size_t>(glyph.page) < pages_.size()
                              ? pages_[static_cast<size_t>(glyph.page)]
                              : font_->fallbackTexture(glyph.page, renderer);
        if (!page)
            continue;
        const float width = static_cast<float>(page->getPixelsWide());
        const float height = static_cast<float>(page->getPixelsHigh());
        const Rect& t = glyph.textureRect;
        // Pixels become fractions of the page: on a page 256 high, a rectangle from y 64 to 96
        // gives v0 = 0.25 and v1 = 0.375.
        const float u0 = t.getMinX() / width, u1 = t.getMaxX() / width;
        const float v0 = t.getMinY() / height, v1 = t.getMaxY() / height;
        const Rect& q = glyph.quad;
        // Texture rows count down from the top while node coordinates go up, so the lower corners
        // of the quad take v1 and the upper ones v0.
        const TexturedQuad quad = {
            QuadVertex{toWorld.apply(Point(q.getMinX(), q.getMinY())), Point(u0, v1)},
            QuadVertex{toWorld.apply(Point(q.getMaxX(), q.getMinY())), Point(u1, v1)},
            QuadVertex{toWorld.apply(Point(q.getMinX(), q.getMaxY())), Point(u0, v0)},
            QuadVertex{toWorld.apply(Point(q.getMaxX(), q.getMaxY())), Point(u1, v0)},
        };
        renderer->drawTexturedQuad(page, quad, color, blend_);
    }
}

}  // namespace engine
