/*
 * Tests the path from font description and UTF-8 text to placed glyphs. testFontText() builds a
 * small font with round metrics, the fixture loads it, and layout() decodes a string and lays it
 * out at content scale 2, so expected positions can be worked out by hand. Wrapping tests use
 * rows() to turn glyph positions back into lines of characters. The last tests need no fixture:
 * they cover malformed font text and the UTF-8 decoder.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

using namespace engine;

namespace {

// Latin letters 10 px wide and high 20 px; spaces advance 10 px; kana and
// full-width punctuation 20 px;
// a line is 24 px. At content scale 2 that is 5, 10 and 12 points.
std::string testFontText() {
    std::string text =
        "info face=\"Test Face\" size=20 bold=0 padding=0,0,0,0 spacing=1,1\n"
        "common lineHeight=24 base=20 scaleW=256 scaleH=256 pages=2 packed=0\n"
        "page id=0 file=\"Test Font_0.png\"\n"
        "page id=1 file=\"Test Font_1.png\"\n"
        "chars count=60\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n";
    // Letters sit side by side in the texture, so 'A' is at x = 0 and 'B' at x = 10. Their yoffset
    // of 2 px becomes 1 point in the expected positions.
    int x = 0;
    for (char c = 'A'; c <= 'Z'; ++c, x += 10)
        text += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(x) +
                " y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n";
    // These glyphs share one texture rectangle on the second page; layout tests tell them apart by
    // character. Their xoffset of 1 px shifts each quad by half a point.
    for (char32_t c : std::u32string(U"あいうえお。、！？「」ーっゃ"))
        text += "char id=" + std::to_string(int(c)) +
                " x=0 y=100 width=20 height=20 xoffset=1 yoffset=0 xadvance=20 page=1 chnl=15\n";
    text += "kernings count=1\nkerning first=65 second=86 amount=-2\n";
    return text;
}

class LabelLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        font_ = BitmapFont::createWithText(testFontText(), "/fonts", error);
        ASSERT_NE(font_, nullptr) << error;
        // The fixture takes its own reference before draining the pool, so the font outlives the
        // drain; TearDown gives that reference back.
        font_->retain();
        AutoreleasePool::instance().drain();
    }
    void TearDown() override { font_->release(); }

    TextLayout layout(const std::string& text, float width = 0,
                      TextAlignment alignment = TextAlignment::Left,
                      bool breakWithoutSpaces = false) {
        return TextLayout::layout(*font_, decodeUtf8(text), width, alignment, breakWithoutSpaces,
                                  2.0f);
    }
    // The drawn characters of each line (spaces draw nothing), read back from the glyphs' rows.
    static std::vector<std::u32string> rows(const TextLayout& laid) {
        // One string per laid-out line, so a line without glyphs stays as an empty string instead
        // of shifting the later ones.
        std::vector<std::u32string> result(laid.lineWidths.size());
        for (const PlacedGlyph& glyph : laid.glyphs) {
            // Quads are measured from the bottom, so this turns them into a distance from the top.
            // A letter on the second line lies 12 + 1 = 13 points down, and 13 / 12 truncates to
            // row 1; at() throws if a glyph falls outside the lines.
            const float top = laid.size.height - glyph.quad.getMaxY();
            result.at(static_cast<size_t>(top / 12)) += glyph.character;
        }
        return result;
    }

    BitmapFont* font_ = nullptr;
};

}  // namespace

TEST_F(LabelLayout, FontKeepsMetricsPagesAndKerning) {
    EXPECT_EQ(font_->getLineHeight(), 24);
    EXPECT_EQ(font_->getBase(), 20);
    EXPECT_EQ(font_->getPageFiles(),
              (std::vector<std::string>{"/fonts/Test Font_0.png", "/fonts/Test Font_1.png"}));
    ASSERT_NE(font_->glyph(U'あ'), nullptr);
    EXPECT_EQ(font_->glyph(U'あ')->page, 1);
    EXPECT_EQ(font_->kerning(U'A', U'V'), -2);
    // Kerning depends on order: the font lists A before V, not V before A.
    EXPECT_EQ(font_->kerning(U'V', U'A'), 0);
    EXPECT_EQ(font_->glyph(U'#'), nullptr);
}

TEST_F(LabelLayout, PlacesGlyphsInPointsFromTheTopLine) {
    const TextLayout laid = layout("AB");
    EXPECT_EQ(laid.size, Size(10, 12));
    ASSERT_EQ(laid.glyphs.size(), 2u);
    // yoffset 2 px below the line's top, 20 px high, in a 24 px line: 2 px from the bottom.
    EXPECT_EQ(laid.glyphs[0].quad, Rect(0, 1, 5, 10));
    EXPECT_EQ(laid.glyphs[1].quad, Rect(5, 1, 5, 10));
    // Quads are in points, but texture rectangles stay in pixels.
    EXPECT_EQ(laid.glyphs[1].textureRect, Rect(10, 0, 10, 20));

    const TextLayout kerned = layout("AV");
    // The kerning of -2 px pulls V to (10 - 2) / 2 = 4 points, and the line is (10 - 2 + 10) / 2 =
    // 9 wide.
    EXPECT_EQ(kerned.size.width, 9);
    EXPECT_EQ(kerned.glyphs[1].quad.origin.x, 4);

    const TextLayout shifted =
        TextLayout::layout(*font_, U"B", 0, TextAlignment::Left, false, 2.0f, Point(3, 4));
    // The offset (3, 4) is added in texture pixels without scaling: 10 + 3 and 0 + 4.
    EXPECT_EQ(shifted.glyphs[0].textureRect, Rect(13, 4, 10, 20));
    // Empty text takes no height at all, unlike an empty line between others.
    EXPECT_EQ(layout("").size, Size(0, 0));
}

TEST_F(LabelLayout, LinesBreakAtNewlinesAndAlign) {
    struct Case {
        TextAlignment alignment;
        float secondLineX;
    };
    // With no width given, lines align within the widest one. ABC is 15 points and DE is 10, so DE
    // starts at 0, at 5 / 2 = 2.5 or at 5.
    for (Case c : {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, 2.5f},
                   Case{TextAlignment::Right, 5}}) {
        const TextLayout laid = layout("ABC\nDE", 0, c.alignment);
        EXPECT_EQ(laid.size, Size(15, 24));
        EXPECT_EQ(laid.lineWidths, (std::vector<float>{15, 10}));
        ASSERT_EQ(laid.glyphs.size(), 5u);
        EXPECT_EQ(laid.glyphs[0].quad.origin, Point(0, 13));
        // Newlines produce no glyph, so index 3 is the D that opens the second line.
        EXPECT_EQ(laid.glyphs[3].quad.origin, Point(c.secondLineX, 1));
    }
    // An empty line still takes its height.
    EXPECT_EQ(layout("A\n\nB").size, Size(5, 36));
}

TEST_F(LabelLayout, WrapsAtSpacesWithinTheWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
        float boxWidth;
    };
    // A line may fill the width exactly: "AA BB CC" is 8 * 5 = 40 points and stays whole at 40,
    // but breaks at 39. The last number is the widest resulting line, not the width asked for.
    const std::vector<Case> cases = {
        {"AAA BB CCCC", 25, {U"AAA", U"BB", U"CCCC"}, 20},
        {"AA BB CC", 40, {U"AABBCC"}, 40},
        {"AA BB CC", 39, {U"AABB", U"CC"}, 25},
        // A word wider than the width keeps a line of its own.
        {"ABCDEFGH IJ", 25, {U"ABCDEFGH", U"IJ"}, 40},
        // Without spaces nothing breaks unless asked.
        {"あいうえお", 25, {U"あいうえお"}, 50},
        {"AB CD\nEF GH", 15, {U"AB", U"CD", U"EF", U"GH"}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout laid = layout(c.text, c.width);
        EXPECT_EQ(rows(laid), c.lines);
        EXPECT_EQ(laid.size.width, c.boxWidth);
        EXPECT_EQ(laid.size.height, 12 * c.lines.size());
    }
    // Trailing spaces do not widen a line.
    EXPECT_EQ(layout("AB  ").size.width, 10);
}

TEST_F(LabelLayout, BreaksBetweenLettersWhenAsked) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    };
    // 25 points hold five letters or two kana.
    const std::vector<Case> cases = {
        // Words that fit a line move whole to the next one.
        {"AB CDE FG", 25, {U"AB", U"CDE", U"FG"}},
        {"ABC DE", 20, {U"ABC", U"DE"}},
        {"ABCDE FGH", 25, {U"ABCDE", U"FGH"}},
        // A word wider than the width runs on from where it stands and breaks inside.
        {"ABCDEFGH", 25, {U"ABCDE", U"FGH"}},
        {"AB CDEFGHIJ K", 25, {U"ABCD", U"EFGHI", U"JK"}},
        // Text without spaces breaks between any characters.
        {"あいうえお", 25, {U"あい", U"うえ", U"お"}},
        {"ABあいう", 25, {U"ABあ", U"いう"}},
        // Newlines stay breaks of their own; spaces at a break vanish.
        {"AB\nCDEFGH IJ", 25, {U"AB", U"CDEFG", U"HIJ"}},
        {"AB   CDE", 15, {U"AB", U"CDE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rows(layout(c.text, c.width, TextAlignment::Left, true)), c.lines);
    }
    // Centred lines of a wrapped text centre in the widest line.
    const TextLayout laid = layout("あいうえお", 25, TextAlignment::Center, true);
    EXPECT_EQ(laid.size, Size(20, 36));
    // The last line is one kana of 10 points in a box of 20, so it starts at 5; the glyph's own
    // xoffset adds 0.5.
    EXPECT_EQ(laid.glyphs[4].quad.origin.x, 5 + 0.5f);
}

TEST_F(LabelLayout, JapaneseLinesNeitherStartWithClosingMarksNorEndWithOpeningOnes) {
    // Three kana fit in 30 points.
    struct Case {
        const char* text;
        std::vector<std::u32string> lines;
    };
    // "あいう。" would break after three kana and leave 。 at the start of a line, so う goes down with
    // it. In "あい「う" the third place holds an opening mark, which moves down to join what it opens.
    // In "あいうえっ。" the plain break already falls before え, so nothing is carried.
    const Case cases[] = {
        {"あいうえお", {U"あいう", U"えお"}},
        {"あいう。", {U"あい", U"う。"}},
        {"あいう、え", {U"あい", U"う、え"}},
        {"あいう！？", {U"あい", U"う！？"}},
        {"あいう」", {U"あい", U"う」"}},
        {"あいうっえ", {U"あい", U"うっえ"}},
        {"あいうゃ", {U"あい", U"うゃ"}},
        {"あいうー", {U"あい", U"うー"}},
        {"あい「う", {U"あい", U"「う"}},
        {"あ「「う", {U"あ", U"「「う"}},
        {"あいうえっ。", {U"あいう", U"えっ。"}},
        // A run of closing marks carries back until one character stays.
        {"あ。。。。", {U"あ", U"。", U"。。。"}},
        {"」」」」", {U"」", U"」」」"}},
        // Latin text breaks where it always did.
        {"ABCDEFGH", {U"ABCDEF", U"GH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rows(layout(c.text, 30, TextAlignment::Left, true)), c.lines);
    }
}

TEST_F(LabelLayout, MissingCharactersAreSkippedAndReportedOnce) {
    const TextLayout laid = layout("A#B#é");
    // A and B alone make up the 10 points: missing characters take no space.
    EXPECT_EQ(laid.size.width, 10);
    // '#' occurs twice in the text but is listed once.
    EXPECT_EQ(laid.missing, U"#é");
    // Still true after the layout above, so laying out only lists missing characters; the font
    // remembers one when noteMissing() is called, and answers false from then on.
    EXPECT_TRUE(font_->noteMissing(U'#'));
    EXPECT_FALSE(font_->noteMissing(U'#'));
}

TEST(LabelFontFile, MalformedFontsSayWhy) {
    const std::string common = "common lineHeight=24 base=20 scaleW=64 scaleH=64 pages=1\n";
    const std::string page = "page id=0 file=\"f.png\"\n";
    const std::string glyph =
        "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n";
    struct Case {
        const char* what;
        std::string text;
        // A fragment the error must contain, so the wording around it may change.
        const char* reason;
    };
    // Each text breaks one thing. Where a glyph on page 1 comes before a common line with pages=1,
    // loading must still fail: the page is judged by the last page count, not by the one in force
    // when the glyph was read.
    const std::vector<Case> cases = {
        {"empty", "", "no common"},
        {"binary", "BMF\3\1\0\0", "no common"},
        {"no line height", "common base=20 pages=1\n" + page + glyph, "lineHeight"},
        {"page out of range", common + "page id=3 file=\"f.png\"\n" + glyph, "page"},
        {"missing page", "common lineHeight=24 pages=2\n" + page + glyph, "page"},
        {"glyph on no page",
         common + page + "char id=65 x=0 y=0 width=8 height=8 xadvance=8 page=4\n", "on page 4"},
        {"second common line drops a used page",
         "common lineHeight=24 pages=2\n" + page + "page id=1 file=\"g.png\"\n" +
             "char id=66 x=0 y=0 width=8 height=8 xadvance=8 page=1\n" + common + glyph,
         "on page 1"},
        {"glyph before any common line",
         "char id=66 x=0 y=0 width=8 height=8 xadvance=8 page=1\n" + common + page + glyph,
         "on page 1"},
        {"not a number", common + page + "char id=65 x=zero y=0 width=8 height=8 xadvance=8\n",
         "not a number"},
        {"no characters", common + page, "no characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(BitmapFont::createWithText(c.text, "", error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // The same pieces load when combined properly, so the failures above come from what each case
    // changed.
    BitmapFont* font = BitmapFont::createWithText(common + page + glyph, "", error);
    ASSERT_NE(font, nullptr) << error;
    EXPECT_EQ(font->getPageFiles(), std::vector<std::string>{"f.png"});
    // Nothing retained this font, so it must not be used after the pool is drained.
    AutoreleasePool::instance().drain();
}

TEST(LabelText, Utf8DecodesCodePointsAndReplacesBadBytes) {
    EXPECT_EQ(decodeUtf8("aあ😀"), U"aあ😀");
    // The literal is split because "\xffb" would be read as a single hex escape.
    EXPECT_EQ(decodeUtf8("a\xff"
                         "b"),
              U"a\uFFFDb");
    // A three-byte sequence cut after two bytes gives one replacement character per byte, not one
    // for the whole.
    EXPECT_EQ(decodeUtf8("\xe3\x81"), U"\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD");  // overlong '/'
}
