#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/BitmapFont.h"

namespace engine {
namespace {

using Line = std::u32string;

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Japanese line-breaking rules, for the full-width and kana characters only, so Latin
// text breaks as it always has: closing punctuation, small kana and the long-vowel mark
// never start a line, opening brackets never end one.
bool cannotStartLine(char32_t c) {
    static const std::u32string kClosing =
        U"、。，．・：；？！‼⁇⁈⁉）］｝〕〉》」』】〙〗〟’”｠»ヽヾゝゞ々〻ー‐゠–〜～…‥"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"ｧｨｩｪｫｬｭｮｯｰ｡､｣";
    return c >= 0x80 && kClosing.find(c) != std::u32string::npos;
}

bool cannotEndLine(char32_t c) {
    static const std::u32string kOpening = U"（［｛〔〈《「『【〘〖〝‘“｟«｢";
    return c >= 0x80 && kOpening.find(c) != std::u32string::npos;
}

// Pixels from the line's start to the end of its last character that is not a space.
int measure(const BitmapFont& font, const Line& line) {
    int pen = 0;
    int width = 0;
    char32_t previous = 0;
    for (char32_t c : line) {
        const BitmapGlyph* glyph = font.glyph(c);
        pen += (previous ? font.kerning(previous, c) : 0) + glyph->xadvance;
        previous = c;
        if (!isSpace(c))
            width = pen;
    }
    return width;
}

// Greedy filling that breaks in runs of spaces, which the break swallows. With breakInWords a word
// wider than the width, which no break at a space can fit, runs on from where it stands and breaks
// between its characters; that is also how text without spaces (Japanese) wraps.
void wrap(const BitmapFont& font, const Line& paragraph, int width, bool breakInWords,
          std::vector<Line>& lines) {
    Line line;
    size_t i = 0;
    while (i < paragraph.size()) {
        size_t spaceEnd = i;
        while (spaceEnd < paragraph.size() && isSpace(paragraph[spaceEnd]))
            ++spaceEnd;
        size_t wordEnd = spaceEnd;
        while (wordEnd < paragraph.size() && !isSpace(paragraph[wordEnd]))
            ++wordEnd;
        const Line spaces = paragraph.substr(i, spaceEnd - i);
        const Line word = paragraph.substr(spaceEnd, wordEnd - spaceEnd);
        if (word.empty() || measure(font, line + spaces + word) <= width) {
            line += spaces + word;
        } else if (breakInWords && measure(font, word) > width) {
            line += spaces;
            for (char32_t c : word) {
                if (!line.empty() && measure(font, line + c) > width) {
                    // Characters carried over keep a closing mark off the next line's
                    // start and an opening bracket off this line's end; one always stays.
                    Line carried;
                    while (line.size() > 1 &&
                           (cannotStartLine(carried.empty() ? c : carried.front()) ||
                            cannotEndLine(line.back()))) {
                        carried.insert(carried.begin(), line.back());
                        line.pop_back();
                    }
                    lines.push_back(line);
                    line = carried;
                }
                line += c;
            }
        } else if (line.empty()) {
            line = spaces + word;
        } else {
            lines.push_back(line);
            line = word;
        }
        i = wordEnd;
    }
    lines.push_back(line);
}

}  // namespace

TextLayout TextLayout::layout(const BitmapFont& font, const std::u32string& text, float width,
                              TextAlignment alignment, bool breakWithoutSpaces, float contentScale,
                              Point imageOffset) {
    TextLayout result;
    if (text.empty() || contentScale <= 0)
        return result;

    std::vector<Line> paragraphs(1);
    for (char32_t c : text) {
        if (c == U'\n') {
            paragraphs.emplace_back();
        } else if (c == U'\r') {
            continue;
        } else if (font.glyph(c)) {
            paragraphs.back() += c;
        } else if (result.missing.find(c) == std::u32string::npos) {
            result.missing += c;
        }
    }

    const int wrapWidth = static_cast<int>(width * contentScale);
    std::vector<Line> lines;
    for (const Line& paragraph : paragraphs) {
        if (wrapWidth <= 0)
            lines.push_back(paragraph);
        else
            wrap(font, paragraph, wrapWidth, breakWithoutSpaces, lines);
    }

    std::vector<int> widths;
    for (const Line& line : lines)
        widths.push_back(measure(font, line));
    const int boxWidth = *std::max_element(widths.begin(), widths.end());
    const int lineHeight = font.getLineHeight();
    const int boxHeight = lineHeight * static_cast<int>(lines.size());
    result.size = {boxWidth / contentScale, boxHeight / contentScale};

    for (size_t row = 0; row < lines.size(); ++row) {
        result.lineWidths.push_back(widths[row] / contentScale);
        float left = 0;
        if (alignment == TextAlignment::Center)
            left = (boxWidth - widths[row]) / 2.0f;
        else if (alignment == TextAlignment::Right)
            left = static_cast<float>(boxWidth - widths[row]);
        const int top = lineHeight * static_cast<int>(row);
        int pen = 0;
        char32_t previous = 0;
        for (char32_t c : lines[row]) {
            const BitmapGlyph& glyph = *font.glyph(c);
            pen += previous ? font.kerning(previous, c) : 0;
            previous = c;
            if (glyph.width > 0 && glyph.height > 0) {
                PlacedGlyph placed;
                placed.character = c;
                placed.page = glyph.page;
                // The offset moves glyphs within the font's own pictures, not those of
                // characters drawn by the fallback.
                const Point offset = static_cast<size_t>(glyph.page) < font.getPageFiles().size()
                                         ? imageOffset
                                         : Point();
                placed.textureRect =
                    Rect(glyph.x + offset.x, glyph.y + offset.y, static_cast<float>(glyph.width),
                         static_cast<float>(glyph.height));
                const float x = left + pen + glyph.xoffset;
                const float bottom =
                    static_cast<float>(boxHeight - top - glyph.yoffset - glyph.height);
                placed.quad = Rect(x / contentScale, bottom / contentScale,
                                   glyph.width / contentScale, glyph.height / contentScale);
                result.glyphs.push_back(placed);
            }
            pen += glyph.xadvance;
        }
    }
    return result;
}

}  // namespace engine
