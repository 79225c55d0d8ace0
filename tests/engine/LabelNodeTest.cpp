/*
 * Draws bitmap-font labels on the headless backend and checks their sizes in points and the
 * colours of pixels read back from the frame. The fixture writes a tiny font into the test's
 * folder before each test and empties the shared font cache after it, so a font loaded by one test
 * is not met by the next. A drawing test starts the backend, creates a label, adds it to the scene
 * and draws a frame before it samples. The later tests cover a subclass that hooks into the
 * layout, the log lines for missing fonts and characters, and the fallback face, which is set on a
 * shared instance.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/BitmapFontCache.h"
#include "engine/render/GlyphFallback.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"

using namespace engine;
using rendertest::kBlack;
using rendertest::kGreen;
using rendertest::kWhite;
using rendertest::near;

namespace {

// 'A' is a white 8 × 12 pixel block and 'B' a green one on page 0, 'C' a white one on
// page 1; each advances 10 pixels and lines are 16 pixels: 5 and 8 points.
void writeFont(const std::filesystem::path& folder) {
    // These rectangles have to agree with the char lines below: 'B' at x 10 is the green block,
    // while 'C' has the same rectangle as 'A' and differs only in its page.
    rendertest::writePicture(folder / "Tiny_0.png", 32, 16,
                             {{0, 0, 8, 12, kWhite}, {10, 0, 8, 12, kGreen}});
    rendertest::writePicture(folder / "Tiny_1.png", 16, 16, {{0, 0, 8, 12, kWhite}});
    rendertest::writeText(
        folder / "Tiny.fnt",
        "info face=\"Tiny\" size=12\n"
        "common lineHeight=16 base=12 scaleW=32 scaleH=16 pages=2\n"
        "page id=0 file=\"Tiny_0.png\"\npage id=1 file=\"Tiny_1.png\"\n"
        "chars count=4\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0\n"
        "char id=65 x=0 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0\n"
        "char id=66 x=10 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0\n"
        "char id=67 x=0 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=1\n");
}

class LabelNode : public rendertest::SceneTest {
  protected:
    void SetUp() override {
        // The base fixture goes first because writeFont needs its root_ folder.
        SceneTest::SetUp();
        writeFont(root_);
    }
    void TearDown() override {
        // The cache is a shared instance that outlives the fixture, so it is emptied here, while
        // the base fixture is still up.
        BitmapFontCache::instance().removeAllFonts();
        SceneTest::TearDown();
    }
};

}  // namespace

TEST_F(LabelNode, DrawsEachCharacterFromItsPageWhereTheLayoutPutsIt) {
    startBackend();
    LabelBMFont* label = LabelBMFont::create("ABC", "Tiny.fnt");
    ASSERT_NE(label, nullptr);
    // Three advances of 10 pixels make 30 and one line is 16; at two pixels to a point that is 15
    // by 8.
    EXPECT_EQ(label->getContentSize(), Size(15, 8));
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(100, 100);
    scene()->addChild(label);
    drawFrame();
    // Each glyph: x from 0.5 to 4.5 points into its 5-point cell, y from 1 to 7.
    EXPECT_TRUE(near(at(102.5f, 104), kWhite));
    EXPECT_TRUE(near(at(107.5f, 104), kGreen));
    EXPECT_TRUE(near(at(112.5f, 104), kWhite));
    // A's block ends at 104.5 and B's starts at 105.5.
    EXPECT_TRUE(near(at(105.2f, 104), kBlack));  // the gap between A and B
    // Still inside the 8-point line but above the block, which ends at 107.
    EXPECT_TRUE(near(at(102.5f, 107.6f), kBlack));

    // Tint and opacity reach every character.
    label->setColor({255, 0, 0});
    // Opacity 128 over black leaves the red tint at 128. The tint multiplies the picture's colour,
    // so the green 'B', which has no red in it, turns black.
    label->setOpacity(128);
    drawFrame();
    EXPECT_TRUE(near(at(102.5f, 104), {128, 0, 0, 255}));
    EXPECT_TRUE(near(at(107.5f, 104), kBlack));
}

TEST_F(LabelNode, WrapsAlignsAndAnchorsLikeAnAlert) {
    startBackend();
    // Two characters fit in 10 points, so "AAAAA" breaks into three lines when asked.
    LabelBMFont* label = LabelBMFont::create("AAAAA", "Tiny.fnt", 10, TextAlignment::Center);
    label->setLineBreakWithoutSpace(true);
    // Lines of 2, 2 and 1 characters: the widest is 10 points, and three lines of 8 points make
    // 24.
    EXPECT_EQ(label->getContentSize(), Size(10, 24));
    // The label hangs from its top centre, so it covers x 155 to 165 and y 276 to 300. The last
    // line lies between 276 and 284 and is sampled at 280; x 156 there would be white if the line
    // were left-aligned.
    label->setAnchorPoint(Point(0.5f, 1));
    label->setPosition(160, 300);
    scene()->addChild(label);
    drawFrame();
    // Top line from x 155, the last line's single A centred: from 157.5.
    EXPECT_TRUE(near(at(157.5f, 296), kWhite));
    EXPECT_TRUE(near(at(160, 280), kWhite));
    EXPECT_TRUE(near(at(156, 280), kBlack));
    EXPECT_TRUE(near(at(160, 301), kBlack));

    label->setLineBreakWithoutSpace(false);
    // A word without spaces now stays whole even past the width: five characters of 5 points. The
    // size is right at once, with no frame drawn in between.
    EXPECT_EQ(label->getContentSize(), Size(25, 8));
    label->setString("AA AA");
    // The space gives the layout a place to break, which leaves two lines of "AA".
    EXPECT_EQ(label->getContentSize(), Size(10, 16));
    EXPECT_EQ(label->getString(), "AA AA");
    // Width 0 lifts the limit, so the five characters, space included, go back on one line.
    label->setWidth(0);
    EXPECT_EQ(label->getContentSize(), Size(25, 8));
    label->setAlignment(TextAlignment::Right);
    EXPECT_EQ(label->getAlignment(), TextAlignment::Right);
}

namespace {

// Squeezes itself to a width, the way a game label adjusts after each layout.
class SqueezedLabel : public LabelBMFont {
  public:
    static SqueezedLabel* create(const std::string& text, float limit) {
        auto* label = new SqueezedLabel();
        // The limit is set before initialisation because updateLabel reads it, and the scale is
        // expected to be in place when create returns. With limit_ still 0, a layout would squeeze
        // the label to nothing.
        label->limit_ = limit;
        return finishCreate(label, label->initWithString(text, "Tiny.fnt"));
    }
    void updateLabel() override {
        // The base class lays the text out first; the width read next would otherwise belong to
        // the previous text.
        LabelBMFont::updateLabel();
        const float width = getContentSize().width;
        if (width > limit_)
            setScaleX(limit_ / width);
    }

  private:
    float limit_ = 0;
};

}  // namespace

TEST_F(LabelNode, SubclassesAdjustAfterEveryLayout) {
    startBackend();
    SqueezedLabel* label = SqueezedLabel::create("AAAA", 10);
    ASSERT_NE(label, nullptr);
    // Four characters are 20 points wide, so 10 / 20 gives 0.5; eight are 40 and give 0.25. The
    // second scale comes from the unscaled width and does not build on the first.
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.5f);
    label->setString("AAAAAAAA");
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(label->getScaleY(), 1);
}

TEST_F(LabelNode, MissingFontPagesAndCharactersAreLoggedOnce) {
    rendertest::writeText(file("NoPage.fnt"),
                          "common lineHeight=16 pages=1\npage id=0 file=\"Gone.png\"\n"
                          "char id=65 x=0 y=0 width=8 height=12 xadvance=10 page=0\n");
    rendertest::writeText(file("Broken.fnt"), "common lineHeight=x pages=1\n");
    startBackend();
    struct Case {
        const char* font;
        const char* named;
    };
    // Each font fails to load with a single line that names the culprit: the font file itself, or
    // the page picture when that is what is missing.
    for (Case c : {Case{"Absent.fnt", "Absent.fnt"}, Case{"Broken.fnt", "Broken.fnt"},
                   Case{"NoPage.fnt", "Gone.png"}}) {
        SCOPED_TRACE(c.font);
        logLines_.clear();
        EXPECT_EQ(LabelBMFont::create("A", c.font), nullptr);
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find(c.named), std::string::npos) << logLines_[0];
    }

    logLines_.clear();
    LabelBMFont* label = LabelBMFont::create("A?B", "Tiny.fnt");
    ASSERT_NE(label, nullptr);
    // The '?' has no glyph and takes no room: two advances of 5 points remain.
    EXPECT_EQ(label->getContentSize().width, 10);
    scene()->addChild(label);
    // The same character goes missing again in a new text, in a second label and over two frames,
    // yet the count below stays at one, so the report is not repeated per label or per frame.
    label->setString("?A?");
    LabelBMFont::create("??", "Tiny.fnt");
    drawFrame();
    drawFrame();
    EXPECT_EQ(logLines_.size(), 1u);
    EXPECT_EQ(logLinesWith("U+003F"), 1);
}

TEST_F(LabelNode, TheFallbackFaceDrawsWhatTheFontLacksInTheFontsMetrics) {
    GlyphFallback::instance().configure(
        std::string(KAVOSTA_SOURCE_DIR) + "/Resources/HD/FallbackGlyphs.otf", {0, 255, 0});
    startBackend();
    logLines_.clear();
    // "ね" and "船" are not in Tiny.fnt; the emoji is in neither.
    LabelBMFont* label = LabelBMFont::create("A\u306d\u8239\U0001F600", "Tiny.fnt");
    ASSERT_NE(label, nullptr);
    // The emoji lands in missing and gets no glyph; the other three characters each have one.
    EXPECT_EQ(label->getLayout().missing, U"\U0001F600");
    ASSERT_EQ(label->getLayout().glyphs.size(), 3u);
    // A 12-pixel face advances about 12 pixels a character: 6 points after A's 5.
    EXPECT_NEAR(label->getContentSize().width, 5 + 6 + 6, 1);
    EXPECT_EQ(label->getContentSize().height, 8);
    EXPECT_EQ(logLines_.size(), 1u);
    EXPECT_EQ(logLinesWith("Tiny.fnt has no character U+1F600"), 1);

    label->setAnchorPoint(Point(0, 0));
    label->setPosition(100, 100);
    scene()->addChild(label);
    drawFrame();
    int lit = 0;
    // Scans the two fallback cells after A's, in half-point steps that match the pixels: 24 by 16
    // samples. The threshold is low because the strokes fill only part of a cell.
    for (float x = 105; x < 117; x += 0.5f) {
        for (float y = 100; y < 108; y += 0.5f)
            lit += at(x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 20);

    // An outlined font gets the outline colour around a white fill.
    FallbackGlyphImage image;
    ASSERT_TRUE(GlyphFallback::instance().render(U'\u307b', 36, 3, 40, image));
    // The 3 passed to render moves the image 3 pixels to the left, which leaves room for the
    // outline.
    EXPECT_EQ(image.xoffset, -3);
    bool sawOutline = false, sawFill = false;
    // Four bytes a pixel with alpha last. Only opaque pixels count, so blended edges cannot pass
    // for outline or fill.
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const uint8_t* p = &image.pixels[i];
        sawOutline = sawOutline || (p[3] == 255 && p[0] < 40 && p[1] > 200);
        sawFill = sawFill || (p[3] == 255 && p[0] > 220 && p[1] > 220 && p[2] > 220);
    }
    EXPECT_TRUE(sawOutline);
    EXPECT_TRUE(sawFill);
    EXPECT_FALSE(GlyphFallback::instance().render(U'\U0001F600', 36, 3, 40, image));
    // The instance is shared, so the configuration is replaced before other tests run.
    GlyphFallback::instance().configure("", {});
}
