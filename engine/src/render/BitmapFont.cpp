/*
 * Reads a bitmap font from its text description and answers lookups for glyphs, kerning and pages.
 * createWithText runs parse, which splits each line into a tag and its pairs, fills the tables and
 * refuses the font at the first bad line. Characters the file lacks can be added later with
 * addFallbackGlyph, which gets a picture from GlyphFallback and stores it as a page of its own.
 * These pages are numbered after those of the file, and fallbackTexture makes their textures when
 * they are needed.
 */
#include "engine/render/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/render/GlyphFallback.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// "tag key=value key="quoted value" ..." → the tag and its pairs.
struct FontLine {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> values;

    // The first pair wins when a key is repeated. The pointer is into this line and is valid only
    // as long as the line is.
    const std::string* find(const std::string& key) const {
        for (const auto& entry : values) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
};

// Turns `page id=0 file="my font.png"` into the tag "page" with the pairs id → 0 and file → my
// font.png. A word without "=" becomes a key with an empty value. The carriage return counts as a
// space, so lines with Windows endings lose it.
FontLine splitLine(const std::string& line) {
    FontLine result;
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
    };
    skipSpaces();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        result.tag += line[i++];
    while (true) {
        skipSpaces();
        if (i >= line.size())
            break;
        std::string key;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            key += line[i++];
        std::string value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                // Quotes let a value hold spaces. There are no escapes: the next quote ends the
                // value, and without one the value runs to the end of the line.
                const size_t close = line.find('"', i + 1);
                const size_t end = close == std::string::npos ? line.size() : close;
                value = line.substr(i + 1, end - i - 1);
                i = close == std::string::npos ? line.size() : close + 1;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                    value += line[i++];
            }
        }
        result.values.emplace_back(std::move(key), std::move(value));
    }
    return result;
}

// The integer under `key`; false when it is absent or not a whole number.
bool readInt(const FontLine& line, const char* key, int& value, std::string& error) {
    const std::string* text = line.find(key);
    if (!text) {
        error = line.tag + " line without " + key;
        return false;
    }
    const char* begin = text->data();
    const char* end = begin + text->size();
    auto [stop, code] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "12px" yields 12 with `stop` short
    // of the end and is refused here. Empty text and numbers too large for an int set `code`.
    if (code != std::errc() || stop != end) {
        error = line.tag + " " + key + "=" + *text + " is not a number";
        return false;
    }
    return true;
}

// An absent key is fine and leaves `value` as it was, so the caller's default stands. A key that
// is present but malformed is still an error.
bool readOptionalInt(const FontLine& line, const char* key, int& value, std::string& error) {
    return !line.find(key) || readInt(line, key, value, error);
}

}  // namespace

BitmapFont* BitmapFont::createWithText(const std::string& text, const std::string& directory,
                                       std::string& error) {
    auto* font = new BitmapFont();
    return finishCreate(font, font->parse(text, directory, error));
}

// The pointer is into glyphs_ and must not outlive the font. Null means the character is in
// neither the file nor the fallback glyphs added so far.
const BitmapGlyph* BitmapFont::glyph(char32_t character) const {
    auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

BitmapFont::~BitmapFont() {
    for (FallbackPage& page : fallbackPages_) {
        if (page.texture)
            page.texture->release();
    }
}

// Returns true only when this call added a glyph, which tells the caller that a new layout is
// worthwhile. fallbackAsked_ allows one attempt per character for the life of the font, so a
// character that could not be drawn is not tried again.
bool BitmapFont::addFallbackGlyph(char32_t character) {
    if (glyphs_.count(character) || !fallbackAsked_.insert(character).second)
        return false;
    FallbackGlyphImage image;
    // A font whose file gives no size is drawn at the height of its base line instead; with
    // neither there is nothing to scale to.
    const int size = size_ > 0 ? size_ : base_;
    if (size <= 0 || !GlyphFallback::instance().render(character, size, outline_, base_, image))
        return false;
    BitmapGlyph glyph;
    glyph.width = image.width;
    glyph.height = image.height;
    glyph.xoffset = image.xoffset;
    glyph.yoffset = image.yoffset;
    glyph.xadvance = image.xadvance;
    // Computed before the push below, so it is the number of the page about to be added. With 2
    // pages from the file and 3 fallback pages it is 5, and fallbackTexture maps 5 back to index
    // 3.
    glyph.page = static_cast<int>(pages_.size() + fallbackPages_.size());
    fallbackPages_.push_back({std::move(image.pixels), image.width, image.height, nullptr});
    glyphs_[character] = glyph;
    return true;
}

// Takes a page number as stored in a glyph. Pages of the file give a negative index and so null;
// their textures are held by whoever draws them.
Texture2D* BitmapFont::fallbackTexture(int page, Renderer* renderer) {
    const int index = page - static_cast<int>(pages_.size());
    if (index < 0 || index >= static_cast<int>(fallbackPages_.size()))
        return nullptr;
    FallbackPage& fallback = fallbackPages_[static_cast<size_t>(index)];
    // A texture belongs to one renderer, so a different renderer drops it and gets a new one made
    // from the pixels, which are kept for this purpose.
    if (fallback.texture && fallback.texture->getRenderer() != renderer) {
        fallback.texture->release();
        fallback.texture = nullptr;
    }
    if (!fallback.texture && renderer) {
        fallback.texture = Texture2D::createWithRGBA(renderer, fallback.pixels.data(),
                                                     fallback.width, fallback.height);
        if (fallback.texture)
            fallback.texture->retain();
    }
    return fallback.texture;
}

// The order of the pair matters, and a pair the file does not list needs no adjustment.
int BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

// Fills the tables line by line, then checks what can be known only at the end: that there was a
// common line, that each page has a file and that each glyph is on an existing page. Tags without
// a branch here are skipped. On false `error` holds the reason and the tables may be half filled,
// so the font must not be used.
bool BitmapFont::parse(const std::string& text, const std::string& directory, std::string& error) {
    bool sawCommon = false;
    int pageCount = 0;
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        const FontLine line = splitLine(raw);
        if (line.tag == "info") {
            if (!readOptionalInt(line, "size", size_, error) ||
                !readOptionalInt(line, "outline", outline_, error))
                return false;
            // Some writers give the size negated to mean "match the cell height".
            size_ = size_ < 0 ? -size_ : size_;
        } else if (line.tag == "common") {
            sawCommon = true;
            if (!readInt(line, "lineHeight", lineHeight_, error) ||
                !readOptionalInt(line, "base", base_, error) ||
                !readOptionalInt(line, "scaleW", scaleW_, error) ||
                !readOptionalInt(line, "scaleH", scaleH_, error) ||
                !readInt(line, "pages", pageCount, error))
                return false;
            // The upper bound also keeps a bad count from sizing pages_ to something huge.
            if (lineHeight_ <= 0 || pageCount <= 0 || pageCount > 256) {
                error = "common line with lineHeight " + std::to_string(lineHeight_) +
                        " and pages " + std::to_string(pageCount);
                return false;
            }
            pages_.resize(static_cast<size_t>(pageCount));
        } else if (line.tag == "page") {
            int id = 0;
            const std::string* file = line.find("file");
            if (!sawCommon || !readInt(line, "id", id, error) || !file || file->empty() || id < 0 ||
                id >= pageCount) {
                // readInt may already have given a more exact reason, which is kept.
                if (error.empty())
                    error = "page line before common, without a file or with a bad id";
                return false;
            }
            // File names are taken as relative to the directory of the font.
            pages_[static_cast<size_t>(id)] =
                directory.empty() ? *file : (std::filesystem::path(directory) / *file).string();
        } else if (line.tag == "char") {
            int id = 0;
            BitmapGlyph glyph;
            if (!readInt(line, "id", id, error) || !readInt(line, "x", glyph.x, error) ||
                !readInt(line, "y", glyph.y, error) ||
                !readInt(line, "width", glyph.width, error) ||
                !readInt(line, "height", glyph.height, error) ||
                !readOptionalInt(line, "xoffset", glyph.xoffset, error) ||
                !readOptionalInt(line, "yoffset", glyph.yoffset, error) ||
                !readInt(line, "xadvance", glyph.xadvance, error) ||
                !readOptionalInt(line, "page", glyph.page, error))
                return false;
            // The page is checked once every line is read: a later common line may change
            // the page count.
            if (id < 0 || glyph.page < 0 || glyph.width < 0 || glyph.height < 0) {
                error = "char " + std::to_string(id) + " is out of range";
                return false;
            }
            // A repeated id replaces the earlier glyph.
            glyphs_[static_cast<char32_t>(id)] = glyph;
        } else if (line.tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!readInt(line, "first", first, error) || !readInt(line, "second", second, error) ||
                !readInt(line, "amount", amount, error))
                return false;
            kernings_[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = amount;
        }
    }
    if (!sawCommon) {
        error = "no common line";
        return false;
    }
    // Each id from 0 to pages - 1 needs its page line: with pages=2 and only id=0 given, page 1 is
    // still empty and the font is refused.
    for (const std::string& page : pages_) {
        if (page.empty()) {
            error = "a page has no file";
            return false;
        }
    }
    if (glyphs_.empty()) {
        error = "no characters";
        return false;
    }
    for (const auto& [id, glyph] : glyphs_) {
        // Page numbers start at 0, so with one page a glyph on page 1 fails here. Negative numbers
        // were refused above, which makes the cast valid.
        if (static_cast<size_t>(glyph.page) >= pages_.size()) {
            error = "char " + std::to_string(id) + " is on page " + std::to_string(glyph.page) +
                    " of " + std::to_string(pages_.size());
            return false;
        }
    }
    return true;
}

}  // namespace engine
