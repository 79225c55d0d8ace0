#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Renderer;
class Texture2D;
struct FallbackGlyphImage;

// One character of a bitmap font, in pixels of its page picture.
struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

// A font in the BMFont text format: info, common, page, chars, char and kerning lines.
class BitmapFont : public Ref {
  public:
    // Null with `error` set when the text is not such a font. Page files are taken
    // relative to `directory` when it is not empty.
    static BitmapFont* createWithText(const std::string& text, const std::string& directory,
                                      std::string& error);
    ~BitmapFont() override;

    int getLineHeight() const { return lineHeight_; }
    int getBase() const { return base_; }
    int getScaleW() const { return scaleW_; }
    int getScaleH() const { return scaleH_; }
    // The info line's size and outline width in pixels (0 when it has none).
    int getSize() const { return size_; }
    int getOutline() const { return outline_; }
    // Page pictures by page id.
    const std::vector<std::string>& getPageFiles() const { return pages_; }

    // Null when the font has no such character.
    const BitmapGlyph* glyph(char32_t character) const;
    // Extra advance in pixels between the two characters, usually 0.
    int kerning(char32_t first, char32_t second) const;
    // True the first time a character is reported, so each is logged once per font.
    bool noteMissing(char32_t character) { return missingReported_.insert(character).second; }

    // Asks GlyphFallback for a character the font lacks; on success it joins the font,
    // on a page of its own numbered after the font's pages. Each character is asked once.
    bool addFallbackGlyph(char32_t character);
    // The picture of such a page, made for `renderer` on first use; null for a font page.
    Texture2D* fallbackTexture(int page, Renderer* renderer);

  private:
    BitmapFont() = default;
    bool parse(const std::string& text, const std::string& directory, std::string& error);

    int lineHeight_ = 0;
    int base_ = 0;
    int scaleW_ = 0;
    int scaleH_ = 0;
    int size_ = 0;
    int outline_ = 0;
    std::vector<std::string> pages_;
    struct FallbackPage {
        std::vector<uint8_t> pixels;
        int width = 0, height = 0;
        Texture2D* texture = nullptr;
    };
    std::vector<FallbackPage> fallbackPages_;
    std::set<char32_t> fallbackAsked_;
    std::unordered_map<char32_t, BitmapGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
    std::set<char32_t> missingReported_;
};

}  // namespace engine
