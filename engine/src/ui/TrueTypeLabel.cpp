/*
 * Draws a string with SDL_ttf into a texture that the label shows as a sprite. Initialisation
 * opens the font at a pixel size matching the content scale, and render() then makes the texture.
 * Changing the text or the wrap width renders again with the same open font, so font_ must stay
 * valid for the label's whole life.
 */
#include "engine/ui/TrueTypeLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/FontLocator.h"
#include "platform/SdlLibraries.h"

namespace engine {

TrueTypeLabel* TrueTypeLabel::create(const std::string& text, const std::string& fontName,
                                     float fontSize) {
    auto* label = new TrueTypeLabel();
    return finishCreate(label, label->initWithString(text, fontName, fontSize));
}

TrueTypeLabel::~TrueTypeLabel() {
    // font_ is null when initialisation failed, possibly because there is no library to call.
    if (font_)
        ttfLibrary()->TTF_CloseFont(font_);
}

bool TrueTypeLabel::initWithString(const std::string& text, const std::string& fontName,
                                   float fontSize) {
    if (!Sprite::init())
        return false;
    const TtfLibrary* ttf = ttfLibrary();
    // The font library is shared, so it is started just by the first label that finds it not
    // running.
    if (!ttf || (!ttf->TTF_WasInit() && ttf->TTF_Init() != 0)) {
        log("TrueTypeLabel: cannot start the font renderer: %s", TTF_GetError());
        return false;
    }
    const std::string path = FontLocator::instance().pathForFont(fontName);
    const float scale = Director::instance().getContentScaleFactor();
    // A size of 12.4 at scale 2 is 24.8 and opens at 25 pixels; tiny sizes are raised to 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    font_ = path.empty() ? nullptr : ttf->TTF_OpenFont(path.c_str(), pixelSize);
    if (!font_) {
        log("TrueTypeLabel: cannot open the font %s (%s)", fontName.c_str(),
            path.empty() ? "no file" : path.c_str());
        return false;
    }
    fontName_ = fontName;
    fontSize_ = fontSize;
    text_ = text;
    render();
    return true;
}

void TrueTypeLabel::setString(const std::string& text) {
    // Rendering builds a new surface and texture, so an unchanged text is left alone.
    if (text == text_)
        return;
    text_ = text;
    render();
}

void TrueTypeLabel::setWrapWidth(float width) {
    if (width == wrapWidth_)
        return;
    wrapWidth_ = width;
    render();
}

float TrueTypeLabel::getLineHeight() const {
    return static_cast<float>(ttfLibrary()->TTF_FontHeight(font_)) /
           Director::instance().getContentScaleFactor();
}

void TrueTypeLabel::render() {
    const float scale = Director::instance().getContentScaleFactor();
    // Cleared first, so that each early return below leaves a text size of zero.
    textSize_ = Size();
    Renderer* renderer = Renderer::current();
    if (text_.empty() || !renderer) {
        setTexture(nullptr);
        return;
    }
    const SDL_Color white{255, 255, 255, 255};
    // The wrap width is converted to pixels like the font size; zero or less means no wrapping.
    SDL_Surface* surface =
        wrapWidth_ > 0 ? ttfLibrary()->TTF_RenderUTF8_Blended_Wrapped(
                             font_, text_.c_str(), white, static_cast<Uint32>(wrapWidth_ * scale))
                       : ttfLibrary()->TTF_RenderUTF8_Blended(font_, text_.c_str(), white);
    if (!surface) {
        log("TrueTypeLabel: cannot render \"%s\": %s", text_.c_str(), TTF_GetError());
        setTexture(nullptr);
        return;
    }
    Texture2D* texture = Texture2D::createWithSurface(renderer, surface);
    // SDL_ttf leaves the surface to its caller, so it is freed whether or not a texture came of
    // it.
    SDL_FreeSurface(surface);
    setTexture(texture);
    if (texture)
        textSize_ = getContentSize();
}

}  // namespace engine
