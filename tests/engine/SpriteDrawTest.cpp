/*
 * Draws sprites, batches and animations through the real renderer and compares the colours read
 * back from the frame with worked-out values. A test writes its pictures, starts the backend, adds
 * nodes to the scene, draws, and then samples points with at(). Pictures are measured in pixels
 * but nodes in points, two pixels to a point, and y grows upwards on the screen while it grows
 * downwards in a picture. Bare places in the scene read as black, so black means that nothing was
 * drawn there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "RenderTestSupport.h"
#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/FlipX.h"
#include "engine/base/Array.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::kYellow;
using rendertest::near;

namespace {

// 40 × 20 pixels, so 20 × 10 points: red, green on top; blue, white below.
void writeQuadrants(const std::filesystem::path& path) {
    // Rows count from the top of the picture, so the rectangles at y 10 form its lower half.
    rendertest::writePicture(path, 40, 20,
                             {{0, 0, 20, 10, kRed},
                              {20, 0, 20, 10, kGreen},
                              {0, 10, 20, 10, kBlue},
                              {20, 10, 20, 10, kWhite}});
}

class SpriteDraw : public rendertest::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        writeQuadrants(file("Quadrants.png"));
        // 20 × 20 pixels, so a sprite of it covers 10 × 10 points.
        rendertest::writePicture(file("White.png"), 20, 20, {{0, 0, 20, 20, kWhite}});
        rendertest::writePicture(file("Other.png"), 4, 4, {{0, 0, 4, 4, kWhite}});
    }
    void TearDown() override {
        // The frame cache is a singleton, so frames from one test's sheet would otherwise be found
        // in the next.
        SpriteFrameCache::instance().removeSpriteFrames();
        SceneTest::TearDown();
    }
    // The colours at the centres of the four quadrants of a 20 × 10 point sprite centred at (x, y).
    std::vector<Color4B> quadrantsAt(float x, float y) {
        // The order is top left, top right, bottom left, bottom right, as expected lists are
        // written. The offsets are half of the sprite's half sizes, 10 and 5, which keeps each
        // sample well away from the colour borders.
        return {at(x - 5, y + 2.5f), at(x + 5, y + 2.5f), at(x - 5, y - 2.5f), at(x + 5, y - 2.5f)};
    }
    // The length of expected drives the loop, so actual must hold at least as many colours.
    static bool sameColours(const std::vector<Color4B>& actual,
                            const std::vector<Color4B>& expected) {
        for (size_t i = 0; i < expected.size(); ++i) {
            if (!near(actual[i], expected[i]))
                return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(SpriteDraw, SpriteFromFileLandsOnItsPixels) {
    startBackend();
    Sprite* sprite = Sprite::create("Quadrants.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
    sprite->setPosition(100, 200);
    scene()->addChild(sprite);
    drawFrame();
    EXPECT_TRUE(sameColours(quadrantsAt(100, 200), {kRed, kGreen, kBlue, kWhite}));
    // The sprite spans x 90 to 110 and y 195 to 205. These four samples lie half a point beyond
    // each edge, so a sprite one pixel too large or shifted by one would show.
    EXPECT_TRUE(near(at(89.5f, 200), kBlack));
    EXPECT_TRUE(near(at(110.5f, 200), kBlack));
    EXPECT_TRUE(near(at(100, 205.5f), kBlack));
    EXPECT_TRUE(near(at(100, 194.5f), kBlack));

    // Scaled by 2 and turned a quarter clockwise: the red corner goes top-right.
    sprite->setScale(2);
    sprite->setRotation(90);
    drawFrame();
    // The centre of the red quadrant is at (-5, 2.5) from the middle. Scaled it is (-10, 5), and a
    // quarter turn clockwise takes (x, y) to (y, -x), giving (5, 10), hence (105, 210). White,
    // opposite, lands at (95, 190).
    EXPECT_TRUE(near(at(105, 210), kRed));
    EXPECT_TRUE(near(at(95, 190), kWhite));
    // Once turned, the sprite is 20 wide and 40 high, so it reaches only to x 110.
    EXPECT_TRUE(near(at(120, 200), kBlack));
}

// Deferred, a picture has its size at once and its pixels at its first drawing, read from its
// file then; one whose pixels are broken behind a valid header, or whose file is gone by then,
// draws nothing and says so once.
TEST_F(SpriteDraw, DeferredPicturesDecodeWhenFirstDrawn) {
    std::vector<uint8_t> broken;
    {
        std::ifstream in(file("Quadrants.png"), std::ios::binary);
        broken.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Without this a shorter file would be padded with zeros by the resize instead of cut. A PNG
    // signature takes 8 bytes and its header chunk 25, so 40 bytes keep the size readable but lose
    // the pixel data.
    ASSERT_GT(broken.size(), 40u);
    broken.resize(40);
    {
        std::ofstream out(file("Broken.png"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(broken.data()),
                  static_cast<std::streamsize>(broken.size()));
    }
    // A copy, because this file has to exist when the sprite is created and be deleted before the
    // first drawing, while Quadrants.png stays in use.
    std::filesystem::copy_file(file("Quadrants.png"), file("Gone.png"));
    startBackend();
    Texture2D::setDecodingDeferred(true);
    Sprite* sprite = Sprite::create("Quadrants.png");
    Sprite* brokenSprite = Sprite::create("Broken.png");
    Sprite* goneSprite = Sprite::create("Gone.png");
    // The switch is static and so outlives the test. It is turned back before the assertions,
    // since a failing ASSERT leaves the function at once and would keep it on for later tests.
    Texture2D::setDecodingDeferred(false);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(brokenSprite, nullptr);
    ASSERT_NE(goneSprite, nullptr);
    std::filesystem::remove(file("Gone.png"));
    EXPECT_TRUE(sprite->getTexture()->isDecodePending());
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(brokenSprite->getContentSize(), Size(20, 10));
    // The broken picture has given its size but has not been decoded, so there is nothing to
    // report yet.
    EXPECT_EQ(logLinesWith("cannot decode"), 0);

    sprite->setPosition(100, 200);
    brokenSprite->setPosition(200, 200);
    scene()->addChild(sprite);
    scene()->addChild(brokenSprite);
    goneSprite->setPosition(100, 300);
    scene()->addChild(goneSprite);
    drawFrame();
    EXPECT_FALSE(sprite->getTexture()->isDecodePending());
    EXPECT_TRUE(sameColours(quadrantsAt(100, 200), {kRed, kGreen, kBlue, kWhite}));
    EXPECT_TRUE(near(at(200, 200), kBlack));
    EXPECT_TRUE(near(at(100, 300), kBlack));
    // Drawing a second time proves that a failed picture is not reported again: both counts below
    // must stay at 1.
    drawFrame();
    EXPECT_EQ(logLinesWith("cannot decode picture Broken.png"), 1);
    EXPECT_EQ(logLinesWith("cannot read picture Gone.png"), 1);
}

TEST_F(SpriteDraw, FlipMirrorsThePicture) {
    startBackend();
    Sprite* sprite = Sprite::create("Quadrants.png");
    sprite->setPosition(160, 284);
    scene()->addChild(sprite);
    struct Case {
        bool flipX, flipY;
        std::vector<Color4B> quadrants;
    };
    // A horizontal flip swaps the colours within each row and a vertical flip swaps the rows. Each
    // case sets both switches, so none depends on the one before it.
    for (const Case& c : {Case{false, false, {kRed, kGreen, kBlue, kWhite}},
                          Case{true, false, {kGreen, kRed, kWhite, kBlue}},
                          Case{false, true, {kBlue, kWhite, kRed, kGreen}},
                          Case{true, true, {kWhite, kBlue, kGreen, kRed}}}) {
        SCOPED_TRACE(std::to_string(c.flipX) + std::to_string(c.flipY));
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        drawFrame();
        EXPECT_TRUE(sameColours(quadrantsAt(160, 284), c.quadrants));
    }
    // The FlipX action drives the same switch.
    sprite->setFlipX(false);
    sprite->setFlipY(false);
    sprite->runAction(FlipX::create(true));
    drawFrame();
    EXPECT_TRUE(sprite->isFlipX());
}

TEST_F(SpriteDraw, RotatedAndTrimmedSheetFramesDrawUpright) {
    // The 20 × 10 quadrant picture stored turned clockwise: 10 wide, 20 high at (30, 8),
    // and a magenta 8 × 8 picture trimmed out of 20 × 20 at the origin. Yellow elsewhere
    // shows any pixel read from outside a frame.
    const Color4B magenta{255, 0, 255, 255};
    // Later rectangles paint over earlier ones, so yellow has to come first. Turning the upright
    // picture clockwise moves its left column to the top row: blue from bottom left goes to top
    // left, and red from top left goes to top right.
    rendertest::writePicture(file("Packed.png"), 64, 32,
                             {{0, 0, 64, 32, kYellow},
                              {0, 0, 8, 8, magenta},
                              {30, 8, 5, 10, kBlue},
                              {35, 8, 5, 10, kRed},
                              {30, 18, 5, 10, kWhite},
                              {35, 18, 5, 10, kGreen}});
    // The turned frame gives its upright size, {20,10}, although it covers 10 × 20 pixels of the
    // picture from (30, 8).
    rendertest::writeText(
        file("Packed.plist"),
        "<plist><dict><key>frames</key><dict>"
        "<key>turned.png</key><dict><key>frame</key><string>{{30,8},{20,10}}</string>"
        "<key>offset</key><string>{0,0}</string><key>rotated</key><true/>"
        "<key>sourceSize</key><string>{20,10}</string></dict>"
        "<key>trimmed.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
        "<key>offset</key><string>{4,-2}</string><key>rotated</key><false/>"
        "<key>sourceSize</key><string>{20,20}</string></dict>"
        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>Packed.png</string></dict></dict></plist>");
    startBackend();
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("Packed.plist"));

    Sprite* turned = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->getContentSize(), Size(10, 5));
    turned->setPosition(160, 284);
    // Doubled, the 10 × 5 point sprite has the 20 × 10 size that quadrantsAt() samples.
    turned->setScale(2);
    scene()->addChild(turned);

    // Content 10 × 10 points; the 4 × 4 point picture is centred 2 right and 1 down of the middle.
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getContentSize(), Size(10, 10));
    trimmed->setAnchorPoint(Point(0, 0));
    trimmed->setPosition(50, 50);
    scene()->addChild(trimmed);
    drawFrame();

    EXPECT_TRUE(sameColours(quadrantsAt(160, 284), {kRed, kGreen, kBlue, kWhite}));
    // Anchored at its corner, the content spans 50 to 60 both ways with its middle at (55, 55).
    // The offset of (4, -2) pixels is (2, -1) points, so the picture is centred at (57, 54) and
    // covers x 55 to 59 and y 52 to 56. The next two samples lie inside the content but left of
    // and above the picture.
    EXPECT_TRUE(near(at(57, 54), magenta));
    EXPECT_TRUE(near(at(54, 54), kBlack));
    EXPECT_TRUE(near(at(57, 57), kBlack));
    // Nothing outside either frame was read: no yellow anywhere near them.
    for (float x = 148; x <= 172; x += 1)
        EXPECT_FALSE(near(at(x, 284 + 4.5f), kYellow, 40)) << x;
}

TEST_F(SpriteDraw, OpacityAndTintCascadeWhenEnabled) {
    startBackend();
    struct Case {
        bool cascade;
        Color3B parentColor;
        uint8_t parentOpacity;
        Color4B child;
    };
    // With cascading on, a red parent turns the white child red, and a parent opacity of 128
    // leaves 255 × 128 / 255 = 128 of its white over black. With it off the child stays plain
    // white in both cases.
    const std::vector<Case> cases = {
        {false, {255, 0, 0}, 255, kWhite},
        {true, {255, 0, 0}, 255, kRed},
        {true, {255, 255, 255}, 128, {128, 128, 128, 255}},
        {false, {255, 255, 255}, 128, kWhite},
    };
    for (const Case& c : cases) {
        Sprite* parent = Sprite::create("White.png");
        parent->setPosition(100, 100);
        parent->setCascadeColorEnabled(c.cascade);
        parent->setCascadeOpacityEnabled(c.cascade);
        parent->setColor(c.parentColor);
        parent->setOpacity(c.parentOpacity);
        Sprite* child = Sprite::create("White.png");
        child->setPosition(40, 5);  // beside the parent, in its coordinates
        parent->addChild(child);
        scene()->addChild(parent);
        drawFrame();
        // The parent's lower left corner is at (95, 95), half its 10 points from its centre, so
        // the child's (40, 5) is (135, 100) in the scene, clear of the parent itself.
        EXPECT_TRUE(near(at(135, 100), c.child)) << c.cascade << " " << int(c.parentOpacity);
        // The next case draws at the same place, so this parent must be gone by then.
        parent->removeFromParent();
    }
    // A sprite's own tint multiplies its picture.
    Sprite* tinted = Sprite::create("Quadrants.png");
    tinted->setColor({155, 155, 155});
    tinted->setPosition(200, 300);
    scene()->addChild(tinted);
    drawFrame();
    // The tint scales each channel: 255 × 155 / 255 = 155, while a channel at 0 stays 0. Red thus
    // becomes (155, 0, 0), and white takes on the tint itself.
    EXPECT_TRUE(near(at(195, 302.5f), {155, 0, 0, 255}));
    EXPECT_TRUE(near(at(205, 297.5f), {155, 155, 155, 255}));
}

TEST_F(SpriteDraw, BlendFunctionsOverAColouredLayer) {
    startBackend();
    scene()->addChild(LayerColor::create({0, 0, 200, 255}));
    struct Case {
        BlendFunc blend;
        float x;
        Color4B expected;
    };
    // Half-transparent white over blue: normal mixes, additive adds and saturates.
    const std::vector<Case> cases = {
        {BlendFunc::normal(), 50, {128, 128, 228, 255}},
        {BlendFunc::additive(), 150, {128, 128, 255, 255}},
        {BlendFunc::premultiplied(), 250, {128, 128, 228, 255}},
    };
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::create("White.png");
        // Opacity 128 contributes 255 × 128 / 255 = 128 to each channel. Normal blending keeps 127
        // / 255 of the layer's 200, about 100, for a blue of 228; additive keeps it all, and 328
        // saturates at 255. Premultiplied must match normal, which needs the sprite's colour
        // already multiplied by its opacity.
        sprite->setOpacity(128);
        sprite->setBlendFunc(c.blend);
        sprite->setPosition(c.x, 100);
        scene()->addChild(sprite);
    }
    drawFrame();
    for (const Case& c : cases)
        EXPECT_TRUE(near(at(c.x, 100), c.expected)) << c.x;
    // Away from the sprites the layer keeps its own colour.
    EXPECT_TRUE(near(at(50, 200), {0, 0, 200, 255}));
}

TEST_F(SpriteDraw, BatchDrawsItsSpritesInOneCallWithItsBlendFunction) {
    startBackend();
    SpriteBatchNode* batch = SpriteBatchNode::create("Quadrants.png", 29);
    ASSERT_NE(batch, nullptr);
    batch->setBlendFunc(BlendFunc::additive());
    scene()->addChild(batch);
    for (int i = 0; i < 21; ++i) {
        // Built from the batch's own texture, because a batch accepts only sprites that share it.
        Sprite* mark = Sprite::createWithTexture(batch->getTexture());
        mark->setOpacity(128);
        // The marks are 5 points high and 12 apart, so none overlaps the next and additive colours
        // do not pile up.
        mark->setPosition(15, 10 + i * 12.0f);
        batch->addChild(mark, 1, 1);
    }
    EXPECT_EQ(batch->getChildrenCount(), 21u);
    Sprite* stranger = Sprite::create("White.png");
    // White.png is another texture, so the batch turns this child away with one log line and its
    // count stays at 21.
    batch->addChild(stranger);
    EXPECT_EQ(batch->getChildrenCount(), 21u);
    EXPECT_EQ(logLinesWith("another texture"), 1);

    // The counter keeps running across frames, so only the difference says how many calls this
    // frame took.
    const unsigned before = backend_->getRenderer()->getDrawCallCount();
    drawFrame();
    EXPECT_EQ(backend_->getRenderer()->getDrawCallCount(), before + 1);
    // Additive at half opacity over black: half the picture's colour, top and bottom marks alike.
    EXPECT_TRUE(near(at(10, 12.5f), {128, 0, 0, 255}));
    // The last mark is centred at y 10 + 20 × 12 = 250, and this sample falls in its white
    // quadrant, lower right.
    EXPECT_TRUE(near(at(20, 10 + 20 * 12 - 2.5f), {128, 128, 128, 255}));
    // Moving the batch moves every mark.
    batch->setPosition(100, 0);
    drawFrame();
    EXPECT_TRUE(near(at(110, 12.5f), {128, 0, 0, 255}));
    // The marks now start at x 105, so their old place must be bare.
    EXPECT_TRUE(near(at(10, 12.5f), kBlack));
}

TEST_F(SpriteDraw, AnimateShowsEachFrameInTurn) {
    startBackend();
    Texture2D* texture = TextureCache::instance().addImage("Quadrants.png");
    Array* frames = Array::create();
    frames->retain();  // beyond the frames' autorelease drains
    frames->addObject(SpriteFrame::create(texture, Rect(0, 0, 20, 10)));    // red
    frames->addObject(SpriteFrame::create(texture, Rect(20, 10, 20, 10)));  // white
    Sprite* sprite = Sprite::createWithSpriteFrame(frames->at<SpriteFrame>(0));
    sprite->setPosition(100, 100);
    scene()->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create(frames, 0.1f)));
    drawFrame();
    // Each frame shows one solid quadrant, so the centre alone tells which is displayed.
    EXPECT_TRUE(near(at(100, 100), kRed));
    // Six steps are expected to carry the action past the first frame's delay of 0.1 and into the
    // second.
    backend_->stepFrames(6);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->at<SpriteFrame>(1)));
    EXPECT_TRUE(near(at(100, 100), kWhite));
    frames->release();
}

TEST_F(SpriteDraw, MissingPicturesAndFramesGiveNullAndOneLogLine) {
    startBackend();
    struct Case {
        const char* what;
        // Wrapping each call in a function that returns a bool lets creators of different types
        // share one table.
        std::function<bool()> create;
        const char* named;
    };
    // This file exists but cannot be decoded, unlike Nowhere.png, which is not there at all.
    rendertest::writeText(file("Garbage.png"), "GIF89a but not really");
    const std::vector<Case> cases = {
        {"file", [] { return Sprite::create("Nowhere.png") == nullptr; }, "Nowhere.png"},
        {"garbage", [] { return Sprite::create("Garbage.png") == nullptr; }, "Garbage.png"},
        {"rect", [] { return Sprite::create("Nowhere.png", Rect(0, 0, 1, 1)) == nullptr; },
         "Nowhere.png"},
        {"frame", [] { return Sprite::createWithSpriteFrameName("nothing_0.png") == nullptr; },
         "nothing_0.png"},
        {"batch", [] { return SpriteBatchNode::create("Nowhere.png") == nullptr; }, "Nowhere.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nowhere.png is asked for in three cases. Emptying the log each time shows that a
        // repeated failure is reported again, not silently remembered.
        logLines_.clear();
        EXPECT_TRUE(c.create());
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find(c.named), std::string::npos) << logLines_[0];
    }
}
