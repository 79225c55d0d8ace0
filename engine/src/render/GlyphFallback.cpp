/*
 * Draws single characters from a TrueType font, for bitmap fonts that lack them. configure names
 * the font file and outline colour; render then gets a plain and, if needed, an outlined font from
 * font(), draws the character with both and lays one over the other. Open fonts are kept per pixel
 * size and outline and read from the bytes in fontData_, so they must be closed before those bytes
 * change. After a failed load no further font is opened until configure is called again.
 */
#include "engine/render/GlyphFallback.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Utf8.h"
#include "platform/SdlLibraries.h"

namespace engine {
namespace {

// For the font calls below font(): a font exists only once the library is loaded.
const TtfLibrary& ttf() {
    return *ttfLibrary();
}

bool provides(TTF_Font* font, char32_t character) {
    return ttf().TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
}

// Stays 0 if the metrics cannot be read.
int advanceOf(TTF_Font* font, char32_t character) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    ttf().TTF_GlyphMetrics32(font, static_cast<Uint32>(character), &minX, &maxX, &minY, &maxY,
                             &advance);
    return advance;
}

SDL_Surface* renderRgba(TTF_Font* font, const std::string& text, Color3B color) {
    SDL_Surface* drawn =
        ttf().TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!drawn)
        return nullptr;
    // Converted so that the bytes lie in the order R, G, B, A, which composite and the copy in
    // render rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    return rgba;
}

// Straight-alpha "over" of `top` at (dx, dy) onto `bottom`, both RGBA32.
void composite(SDL_Surface* bottom, SDL_Surface* top, int dx, int dy) {
    for (int y = 0; y < top->h; ++y) {
        const int by = y + dy;
        if (by < 0 || by >= bottom->h)
            continue;
        const auto* src = static_cast<const uint8_t*>(top->pixels) + y * top->pitch;
        auto* dstRow = static_cast<uint8_t*>(bottom->pixels) + by * bottom->pitch;
        for (int x = 0; x < top->w; ++x) {
            const int bx = x + dx;
            if (bx < 0 || bx >= bottom->w)
                continue;
            const uint8_t* s = src + 4 * x;
            uint8_t* d = dstRow + 4 * bx;
            const int sa = s[3];
            if (sa == 0)
                continue;
            // What still shows of the bottom pixel. Half-covering white (alpha 128) over opaque
            // red gives da = 255 * 127 / 255 = 127 and outA = 255, so green becomes 255 * 128 /
            // 255 = 128 while red stays 255. The skip of sa == 0 above also keeps outA from being
            // zero.
            const int da = d[3] * (255 - sa) / 255;
            const int outA = sa + da;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((s[c] * sa + d[c] * da) / outA);
            d[3] = static_cast<uint8_t>(outA);
        }
    }
}

}  // namespace

GlyphFallback& GlyphFallback::instance() {
    static GlyphFallback fallback;
    return fallback;
}

void GlyphFallback::configure(const std::string& fontFile, Color3B outlineColor) {
    // Comes first because the open fonts still read from fontData_, which is cleared below.
    closeFonts();
    fontFile_ = fontFile;
    outlineColor_ = outlineColor;
    fontData_.clear();
    loadFailed_ = false;
}

void GlyphFallback::closeFonts() {
    // Shutting down SDL_ttf makes its fonts unusable, so they are closed only while it is running.
    // The test for an empty map comes first, as ttf() needs a loaded library.
    if (!fonts_.empty() && ttf().TTF_WasInit()) {
        for (auto& entry : fonts_)
            ttf().TTF_CloseFont(entry.second);
    }
    fonts_.clear();
}

TTF_Font* GlyphFallback::font(int pixelSize, int outline) {
    // Looked up before loadFailed_ is tested, so fonts that are already open stay usable after a
    // later failure.
    if (auto it = fonts_.find({pixelSize, outline}); it != fonts_.end())
        return it->second;
    if (fontFile_.empty() || loadFailed_)
        return nullptr;
    const TtfLibrary* library = ttfLibrary();
    // Started only if it is not running yet, since each successful TTF_Init adds to a count.
    if (!library || (!library->TTF_WasInit() && library->TTF_Init() != 0)) {
        log("GlyphFallback: cannot start the font renderer: %s", TTF_GetError());
        loadFailed_ = true;
        return nullptr;
    }
    if (fontData_.empty()) {
        // Read through FileUtils so the face is found wherever the resources are.
        fontData_ = FileUtils::instance().getDataFromFile(fontFile_);
        if (fontData_.empty()) {
            log("GlyphFallback: no font file %s", fontFile_.c_str());
            loadFailed_ = true;
            return nullptr;
        }
    }
    // The stream does not copy the bytes, so fontData_ must stay unchanged while the font is open.
    // The 1 passed below makes SDL_ttf close the stream itself.
    SDL_RWops* stream = SDL_RWFromConstMem(fontData_.data(), static_cast<int>(fontData_.size()));
    TTF_Font* opened = stream ? library->TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!opened) {
        log("GlyphFallback: cannot open %s: %s", fontFile_.c_str(), TTF_GetError());
        loadFailed_ = true;
        return nullptr;
    }
    // The outline is a setting of the font object, which is why each outline width has a font of
    // its own.
    library->TTF_SetFontOutline(opened, outline);
    fonts_[{pixelSize, outline}] = opened;
    return opened;
}

bool GlyphFallback::render(char32_t character, int pixelSize, int outline, int base,
                           FallbackGlyphImage& out) {
    outline = std::max(0, outline);
    TTF_Font* fill = font(pixelSize, 0);
    TTF_Font* edge = outline > 0 ? font(pixelSize, outline) : nullptr;
    // Checked before drawing, as SDL_ttf would otherwise draw the font's missing-glyph box.
    if (!fill || (outline > 0 && !edge) || !provides(fill, character))
        return false;
    const std::string text = encodeUtf8(character);
    SDL_Surface* inner = renderRgba(fill, text, Color3B::white());
    // Without an outline both names point to one surface, which must then be freed only once.
    SDL_Surface* picture = edge ? renderRgba(edge, text, outlineColor_) : inner;
    if (!inner || !picture) {
        log("GlyphFallback: cannot draw U+%04X: %s", static_cast<unsigned>(character),
            TTF_GetError());
        SDL_FreeSurface(inner);
        if (picture != inner)
            SDL_FreeSurface(picture);
        return false;
    }
    if (picture != inner) {
        // The outlined picture is larger by the outline on each side, so the fill is moved in by
        // that much to sit in the middle.
        composite(picture, inner, outline, outline);
        SDL_FreeSurface(inner);
    }
    out.width = picture->w;
    out.height = picture->h;
    out.pixels.resize(static_cast<size_t>(picture->w) * static_cast<size_t>(picture->h) * 4);
    // Copied row by row because a surface may pad its rows, while the output is packed.
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        std::copy(row, row + 4 * picture->w, out.pixels.begin() + 4 * y * picture->w);
    }
    SDL_FreeSurface(picture);
    out.xoffset = -outline;
    // Puts the font's base line on that of the bitmap font. With base 30, ascent 25 and outline 2
    // the picture starts 3 below the top of the line; the 2 make room for the outline above the
    // letter.
    out.yoffset = base - ttf().TTF_FontAscent(fill) - outline;
    out.xadvance = advanceOf(fill, character) + outline;
    return true;
}

}  // namespace engine
