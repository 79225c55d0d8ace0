/*
 * Checks how sprite sheets written as property lists become named frames in the shared
 * SpriteFrameCache, and how TextureCache answers for good and bad pictures. Each test builds its
 * sheet as text, writes it beside the fixture's one 64 × 32 picture, loads it by file name and
 * looks frames up by their own names. Rectangles must fit that picture, since a sheet reaching
 * past it is expected to be refused whole. Both caches are singletons that outlive a test, so the
 * fixture empties the frame cache after each one.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Both arguments are pasted in unescaped, so they must already be well-formed runs of key and
// value elements. Empty metadata still leaves an empty dict under its key.
std::string plist(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>\n";
}

// The geometry strings go in exactly as given, which lets a test pass a malformed rectangle.
// sourceColorRect is a constant that matches no frame here, so the expected values have to come
// from the other keys.
std::string format2Frame(const std::string& name, const std::string& frame, bool rotated,
                         const std::string& offset, const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") +
           "<key>sourceColorRect</key><string>{{0,0},{1,1}}"
           "</string><key>sourceSize</key><string>" +
           sourceSize + "</string></dict>";
}

// Zero or fewer times gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

class SheetFrameCache : public rendertest::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Only the size of this picture matters to the tests; its single dark colour is not
        // compared.
        rendertest::writePicture(file("Sheet.png"), 64, 32, {{0, 0, 64, 32, {9, 9, 9, 255}}});
        startSurface();
    }
    void TearDown() override {
        // A frame name left in the singleton would still be found by the next test.
        SpriteFrameCache::instance().removeSpriteFrames();
        RenderTest::TearDown();
    }
    SpriteFrameCache& cache() { return SpriteFrameCache::instance(); }
};

}  // namespace

TEST_F(SheetFrameCache, ReadsRectOffsetRotationAndSourceSizeOfEachLayout) {
    // One sheet mixes three ways of writing an entry: geometry strings, separate numbers, and the
    // textureRect family of keys. The metadata says format 2 for all of them, so an entry must be
    // understood by the keys it carries.
    const std::string sheet = plist(
        format2Frame("plain.png", "{{0,0},{20,10}}", false, "{0,0}", "{20,10}") +
            format2Frame("turned.png", "{{20,0},{30,12}}", true, "{2,-3}", "{40,20}") +
            "<key>old.png</key><dict><key>x</key><integer>40</integer><key>y</key>"
            "<integer>16</integer><key>width</key><integer>8</integer><key>height</key>"
            "<integer>6</integer><key>offsetX</key><real>1</real><key>offsetY</key>"
            "<real>-1</real><key>originalWidth</key><integer>10</integer>"
            "<key>originalHeight</key><integer>-8</integer></dict>"
            "<key>newest.png</key><dict><key>textureRect</key><string>{{50,20},{4,5}}</string>"
            "<key>textureRotated</key><false/><key>spriteOffset</key><string>{0,1}</string>"
            "<key>spriteSourceSize</key><string>{6,7}</string></dict>",
        "<key>format</key><integer>2</integer><key>textureFileName</key><string>Sheet.png"
        "</string>");
    rendertest::writeText(file("Frames.plist"), sheet);
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Frames.plist"));

    SpriteFrame* plain = cache().spriteFrameByName("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRectInPixels(), Rect(0, 0, 20, 10));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_EQ(plain->getTexture(), TextureCache::instance().textureForKey("Sheet.png"));

    SpriteFrame* turned = cache().spriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    // The rectangle keeps the upright 30 × 12 size even when turned. In the picture the frame
    // covers 12 × 30 from (20, 0), ending at x 32 and y 30, which still fits 64 × 32.
    EXPECT_EQ(turned->getRectInPixels(), Rect(20, 0, 30, 12));
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOffsetInPixels(), Point(2, -3));
    EXPECT_EQ(turned->getOriginalSizeInPixels(), Size(40, 20));

    SpriteFrame* old = cache().spriteFrameByName("old.png");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->getRectInPixels(), Rect(40, 16, 8, 6));
    EXPECT_EQ(old->getOffsetInPixels(), Point(1, -1));
    // The sheet gives originalHeight as -8; the sign is dropped.
    EXPECT_EQ(old->getOriginalSizeInPixels(), Size(10, 8));

    SpriteFrame* newest = cache().spriteFrameByName("newest.png");
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->getRectInPixels(), Rect(50, 20, 4, 5));
    EXPECT_EQ(newest->getOriginalSizeInPixels(), Size(6, 7));

    EXPECT_EQ(cache().spriteFrameByName("absent.png"), nullptr);
}

TEST_F(SheetFrameCache, PictureDefaultsToTheSheetNameAndReloadsAfterRemoval) {
    // With no textureFileName in the metadata, Sheet.plist has to lead to Sheet.png, the picture
    // the fixture wrote.
    rendertest::writeText(
        file("Sheet.plist"),
        plist(format2Frame("a.png", "{{0,0},{8,8}}", false, "{0,0}", "{8,8}"), ""));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Sheet.plist"));
    SpriteFrame* first = cache().spriteFrameByName("a.png");
    ASSERT_NE(first, nullptr);
    // Adding it again keeps the frames it gave.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Sheet.plist"));
    EXPECT_EQ(cache().spriteFrameByName("a.png"), first);

    // Removing by sheet must also forget that the sheet was loaded, or the next add would succeed
    // without bringing a.png back.
    cache().removeSpriteFramesFromFile("Sheet.plist");
    EXPECT_EQ(cache().spriteFrameByName("a.png"), nullptr);
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Sheet.plist"));
    EXPECT_NE(cache().spriteFrameByName("a.png"), nullptr);

    // The same holds when a single frame is removed by name: adding the sheet again has to restore
    // it.
    cache().removeSpriteFrameByName("a.png");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("Sheet.plist"));
    EXPECT_NE(cache().spriteFrameByName("a.png"), nullptr);
}

TEST_F(SheetFrameCache, MissingOrMalformedSheetsAddNothingAndLogOneLine) {
    // Placed ahead of the faulty entry in most cases, this valid frame shows that a sheet is taken
    // whole or not at all.
    const std::string good = format2Frame("good.png", "{{0,0},{8,8}}", false, "{0,0}", "{8,8}");
    struct Case {
        const char* name;
        std::string text;
    };
    // BadRect lacks its second size number. In OutsidePicture the frame starts at x 60 and is 8
    // wide, so it ends at 68, past the picture's 64. NoPicture has sound frames but names a
    // picture that does not exist.
    const std::vector<Case> cases = {
        {"NotXml.plist", "frames: none"},
        {"NoFrames.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"BadRect.plist",
         plist(good + format2Frame("bad.png", "{{0,0},{8}}", false, "{0,0}", "{8,8}"),
               "<key>textureFileName</key><string>Sheet.png</string>")},
        {"OutsidePicture.plist",
         plist(good + format2Frame("far.png", "{{60,0},{8,8}}", false, "{0,0}", "{8,8}"),
               "<key>textureFileName</key><string>Sheet.png</string>")},
        // Turned, a 40 × 10 frame covers 10 × 40 pixels of a picture 32 high.
        {"RotatedOutside.plist",
         plist(good + format2Frame("turned.png", "{{0,0},{40,10}}", true, "{0,0}", "{40,10}"),
               "<key>textureFileName</key><string>Sheet.png</string>")},
        {"NoPicture.plist",
         plist(good, "<key>textureFileName</key><string>Elsewhere.png</string>")},
        // Read recursively, this would run out of stack long before the end.
        {"Deep.plist", plist(good + "<key>deep.png</key>" + repeated("<array>", 50000) +
                                 repeated("</array>", 50000),
                             "<key>textureFileName</key><string>Sheet.png</string>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rendertest::writeText(file(c.name), c.text);
        logLines_.clear();
        EXPECT_FALSE(cache().addSpriteFramesWithFile(c.name));
        // Asserted rather than expected, because the next line indexes the first entry.
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find(c.name), std::string::npos) << logLines_[0];
        EXPECT_EQ(cache().spriteFrameByName("good.png"), nullptr);
    }
    logLines_.clear();
    EXPECT_FALSE(cache().addSpriteFramesWithFile("Absent.plist"));
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("Absent.plist"), std::string::npos);
}

TEST_F(SheetFrameCache, UndecodablePictureLogsOneLineNamingIt) {
    rendertest::writeText(file("Broken.png"), "not a picture");
    EXPECT_EQ(TextureCache::instance().addImage("Broken.png"), nullptr);
    EXPECT_EQ(TextureCache::instance().addImage("Absent.png"), nullptr);
    // One line for each failed call, in the order of the calls: first the file that exists but
    // holds no picture, then the one that is absent.
    ASSERT_EQ(logLines_.size(), 2u);
    EXPECT_NE(logLines_[0].find("Broken.png"), std::string::npos);
    EXPECT_NE(logLines_[1].find("Absent.png"), std::string::npos);
    Texture2D* sheet = TextureCache::instance().addImage("Sheet.png");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getPixelsWide(), 64);
    // A second request by the same name must give the same object, not a second texture.
    EXPECT_EQ(TextureCache::instance().addImage("Sheet.png"), sheet);
}
