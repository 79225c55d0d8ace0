#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One character drawn by the fallback face, as a bitmap font would hold it.
struct FallbackGlyphImage {
    // Straight-alpha RGBA, top row first.
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    // Pixels from the pen to the picture's left edge, and from the top of the line
    // (`ascent` above the baseline) to its top edge.
    int xoffset = 0, yoffset = 0;
    int xadvance = 0;
};

// Draws characters a bitmap font lacks from a TrueType face, in the bitmap fonts'
// style: a light fill inside an outline. The face is a resource opened on first
// need, so a game whose texts all fit its bitmap fonts never pays for it.
class GlyphFallback {
  public:
    static GlyphFallback& instance();

    // The face (a resource name or path) and the outline colour; an empty name
    // turns the fallback off.
    void configure(const std::string& fontFile, Color3B outlineColor);
    const std::string& getFontFile() const { return fontFile_; }

    // False when there is no face or it lacks the character. `pixelSize` is the
    // bitmap font's size, `outline` its outline width and `base` its baseline, both
    // in pixels from the top of its line.
    bool render(char32_t character, int pixelSize, int outline, int base, FallbackGlyphImage& out);

    void closeFonts();

  private:
    GlyphFallback() = default;
    ~GlyphFallback() { closeFonts(); }
    TTF_Font* font(int pixelSize, int outline);

    std::string fontFile_;
    Color3B outlineColor_;
    std::vector<uint8_t> fontData_;
    bool loadFailed_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
