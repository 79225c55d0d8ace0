#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class BitmapFont;

enum class TextAlignment { Left, Center, Right };

// One drawn character.
struct PlacedGlyph {
    char32_t character = 0;
    int page = 0;
    // Pixels in the page picture, y down.
    Rect textureRect;
    // Points in the text's box: origin bottom-left, y up.
    Rect quad;
};

// Where the characters of a text go. Lines break at "\n"; with a wrapping width
// they also break before a word that would pass it, or, when breaking without
// spaces is asked, before any character that would; then characters carry
// over so that no line starts with Japanese closing punctuation, a small kana
// or "ー", and none ends with an opening bracket. A word wider than the
// width alone keeps its line. A line's width is the advance of its characters
// without trailing spaces; the box is as wide as the widest line and as high as
// the lines, and each line is aligned inside it.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    Size size;
    // Characters the font lacks, each once, in order of appearance; they are skipped.
    std::u32string missing;

    // Font metrics are pixels at `contentScale` pixels per point; `width` is in
    // points, 0 for no wrapping; `imageOffset` moves every glyph in the picture.
    static TextLayout layout(const BitmapFont& font, const std::u32string& text, float width,
                             TextAlignment alignment, bool breakWithoutSpaces, float contentScale,
                             Point imageOffset = {});
};

}  // namespace engine
