#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::near;

namespace {

void fill(Renderer* renderer, const Rect& r, Color4B color, BlendFunc blend = BlendFunc::normal()) {
    renderer->drawColoredQuad({Point(r.getMinX(), r.getMinY()), Point(r.getMaxX(), r.getMinY()),
                               Point(r.getMinX(), r.getMaxY()), Point(r.getMaxX(), r.getMaxY())},
                              color, blend);
}

TexturedQuad quadOver(const Rect& r) {
    return {QuadVertex{Point(r.getMinX(), r.getMinY()), Point(0, 1)},
            QuadVertex{Point(r.getMaxX(), r.getMinY()), Point(1, 1)},
            QuadVertex{Point(r.getMinX(), r.getMaxY()), Point(0, 0)},
            QuadVertex{Point(r.getMaxX(), r.getMaxY()), Point(1, 0)}};
}

// 2 × 2 pixels: red, green on the top row; blue, white below.
Texture2D* quadrantTexture(Renderer* renderer) {
    const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return Texture2D::createWithRGBA(renderer, pixels, 2, 2);
}

class RenderRenderer : public rendertest::RenderTest {};

}  // namespace

TEST_F(RenderRenderer, PointsStretchOverThePixelsOnEachAxisWithYUp) {
    struct Case {
        int width, height;
    };
    for (Case target : {Case{640, 1136}, Case{360, 640}, Case{960, 1136}}) {
        SCOPED_TRACE(std::to_string(target.width) + "x" + std::to_string(target.height));
        startSurface(target.width, target.height);
        const float sx = target.width / 320.0f;
        const float sy = target.height / 568.0f;
        renderer()->clear(kBlack);
        fill(renderer(), Rect(100, 200, 40, 80), kRed);
        // Inside, near each corner of the rectangle, and just outside each edge.
        auto at = [&](float x, float y) {
            return pixel(static_cast<int>(x * sx), static_cast<int>(target.height - y * sy));
        };
        EXPECT_TRUE(near(at(101, 201), kRed));
        EXPECT_TRUE(near(at(139, 279), kRed));
        EXPECT_TRUE(near(at(99, 240), kBlack));
        EXPECT_TRUE(near(at(141, 240), kBlack));
        EXPECT_TRUE(near(at(120, 199), kBlack));
        EXPECT_TRUE(near(at(120, 281), kBlack));
        EXPECT_EQ(renderer()->pointToPixel({320, 568}), Point(float(target.width), 0));
        surface_.reset();
    }
}

TEST_F(RenderRenderer, TexturedQuadKeepsThePictureUprightAndTinted) {
    startSurface();
    renderer()->clear(kBlack);
    Texture2D* texture = quadrantTexture(renderer());
    ASSERT_NE(texture, nullptr);
    renderer()->drawTexturedQuad(texture, quadOver(Rect(0, 0, 100, 100)), kWhite,
                                 BlendFunc::normal());
    // Screen pixels: the quad covers x 0..200, y 936..1136.
    EXPECT_TRUE(near(pixel(50, 986), kRed));
    EXPECT_TRUE(near(pixel(150, 986), kGreen));
    EXPECT_TRUE(near(pixel(50, 1086), kBlue));
    EXPECT_TRUE(near(pixel(150, 1086), kWhite));

    // The vertex colour multiplies the picture: a yellow tint keeps red, removes blue.
    renderer()->drawTexturedQuad(texture, quadOver(Rect(200, 0, 100, 100)), {255, 255, 0, 255},
                                 BlendFunc::normal());
    EXPECT_TRUE(near(pixel(450, 986), kRed));
    EXPECT_TRUE(near(pixel(450, 1086), kBlack));
    EXPECT_TRUE(near(pixel(550, 1086), {255, 255, 0, 255}));
}

TEST_F(RenderRenderer, BlendFunctionsOverAColouredBackground) {
    startSurface();
    EXPECT_TRUE(renderer()->supportsBlendFunc(BlendFunc::normal()));
    EXPECT_TRUE(renderer()->supportsBlendFunc(BlendFunc::additive()));
    // The software renderer cannot compose custom modes; premultiplied falls back to normal.
    EXPECT_FALSE(renderer()->supportsBlendFunc(BlendFunc::premultiplied()));

    renderer()->clear({200, 0, 0, 255});
    Texture2D* texture = quadrantTexture(renderer());
    const Color4B halfGreen{0, 255, 0, 128};
    const TexturedQuad normal = quadOver(Rect(0, 0, 100, 100));
    const TexturedQuad additive = quadOver(Rect(100, 0, 100, 100));
    const TexturedQuad premultiplied = quadOver(Rect(200, 0, 100, 100));
    // The white quadrant (bottom-right of each quad) shows the vertex colour alone.
    renderer()->drawTexturedQuad(texture, normal, halfGreen, BlendFunc::normal());
    renderer()->drawTexturedQuad(texture, additive, halfGreen, BlendFunc::additive());
    renderer()->drawTexturedQuad(texture, premultiplied, halfGreen, BlendFunc::premultiplied());
    EXPECT_TRUE(near(pixel(150, 1086), {100, 128, 0, 255}));
    EXPECT_TRUE(near(pixel(350, 1086), {200, 128, 0, 255}));
    EXPECT_TRUE(near(pixel(550, 1086), {100, 128, 0, 255}));
    EXPECT_EQ(logLinesWith("drawn as normal"), 1);
}

TEST_F(RenderRenderer, ScissorClipsNestsAndRestores) {
    startSurface();
    renderer()->clear(kBlack);
    renderer()->pushScissor(Rect(10, 10, 100, 100));
    fill(renderer(), Rect(0, 0, 320, 568), kRed);
    renderer()->pushScissor(Rect(60, 60, 100, 100));
    fill(renderer(), Rect(0, 0, 320, 568), kGreen);
    // Rectangles that do not meet leave nothing to draw in, not the whole target.
    renderer()->pushScissor(Rect(200, 200, 10, 10));
    fill(renderer(), Rect(0, 0, 320, 568), kBlue);
    renderer()->popScissor();
    renderer()->popScissor();
    EXPECT_TRUE(renderer()->isScissorEnabled());
    fill(renderer(), Rect(0, 0, 20, 20), kWhite);
    renderer()->popScissor();
    EXPECT_FALSE(renderer()->isScissorEnabled());
    fill(renderer(), Rect(300, 548, 20, 20), kWhite);

    auto at = [&](float x, float y) { return pixel(int(x * 2), int(1136 - y * 2)); };
    EXPECT_TRUE(near(at(5, 5), kBlack));      // below-left of the outer clip
    EXPECT_TRUE(near(at(15, 15), kWhite));    // inside the outer clip again
    EXPECT_TRUE(near(at(30, 30), kRed));      // outer only
    EXPECT_TRUE(near(at(100, 100), kGreen));  // both
    EXPECT_TRUE(near(at(150, 150), kBlack));  // inner only: outside the outer
    EXPECT_TRUE(near(at(205, 205), kBlack));  // the disjoint clip drew nothing
    EXPECT_TRUE(near(at(310, 560), kWhite));  // no clip after the last pop
    EXPECT_TRUE(near(at(111, 50), kBlack));   // just right of the outer clip

    // A rectangle given with a negative size clips to the same area.
    renderer()->pushScissor(Rect(250, 250, -20, -20));
    fill(renderer(), Rect(0, 0, 320, 568), kBlue);
    renderer()->popScissor();
    EXPECT_TRUE(near(at(240, 240), kBlue));
    EXPECT_TRUE(near(at(251, 240), kBlack));
}

TEST_F(RenderRenderer, RenderTargetMapsItsOwnSizeAndDrawsBack) {
    startSurface();
    Texture2D* target = Texture2D::createRenderTarget(renderer(), 200, 100);
    ASSERT_NE(target, nullptr);
    renderer()->clear(kBlack);
    renderer()->beginTarget(target, Size(100, 50));
    renderer()->clear({0, 0, 0, 0});
    EXPECT_EQ(renderer()->getTargetPixelWidth(), 200);
    fill(renderer(), Rect(0, 25, 50, 25), kRed);  // its top-left quarter
    const std::vector<uint8_t> inside = renderer()->readPixels();
    renderer()->endTarget();
    ASSERT_EQ(inside.size(), 200u * 100 * 4);
    EXPECT_EQ(inside[0], 255);                       // top-left pixel is red
    EXPECT_EQ(inside[(99 * 200 + 199) * 4 + 3], 0);  // bottom-right still clear

    EXPECT_EQ(renderer()->getTargetPixelWidth(), 640);
    renderer()->drawTexturedQuad(target, quadOver(Rect(0, 0, 100, 50)), kWhite,
                                 BlendFunc::normal());
    EXPECT_TRUE(near(pixel(20, 1136 - 80), kRed));
    EXPECT_TRUE(near(pixel(150, 1136 - 20), kBlack));
}

TEST_F(RenderRenderer, TexturesOutlivingTheirRendererDrawNothing) {
    startSurface();
    Texture2D* texture = quadrantTexture(renderer());
    texture->retain();
    surface_.reset();
    EXPECT_EQ(texture->getSDLTexture(), nullptr);
    EXPECT_EQ(Renderer::current(), nullptr);
    texture->release();
}

TEST_F(RenderRenderer, QuadsOfOneTextureAndBlendGoOutTogether) {
    startSurface();
    renderer()->clear(kBlack);
    Texture2D* texture = quadrantTexture(renderer());
    const unsigned before = renderer()->getDrawCallCount();
    for (int i = 0; i < 21; ++i)
        renderer()->drawTexturedQuad(texture, quadOver(Rect(i * 15.0f, 0, 10, 10)), kWhite,
                                     BlendFunc::normal());
    renderer()->flush();
    EXPECT_EQ(renderer()->getDrawCallCount(), before + 1);
    renderer()->drawTexturedQuad(texture, quadOver(Rect(0, 20, 10, 10)), kWhite,
                                 BlendFunc::normal());
    renderer()->drawTexturedQuad(texture, quadOver(Rect(0, 40, 10, 10)), kWhite,
                                 BlendFunc::additive());
    renderer()->flush();
    EXPECT_EQ(renderer()->getDrawCallCount(), before + 3);
    // Every quad of the batch is there, the last one too.
    EXPECT_TRUE(near(pixel(20 * 30 + 5, 1136 - 5), kBlue));
    EXPECT_TRUE(near(pixel(15, 1136 - 85), kWhite));
}

// Exit destroys statics in the reverse order of their making. A renderer whose owner was made
// before the caches were first used goes after them, and still empties them. Run in a fresh
// process, so that no earlier test has made the caches already.
TEST(RendererTearDown, ARendererDestroyedDuringExitAfterTheCachesWereMade) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::unique_ptr<HeadlessSurface> surface;
            surface = std::make_unique<HeadlessSurface>(8, 8);
            Texture2D* texture = quadrantTexture(surface->getRenderer());
            SpriteFrameCache::instance().addSpriteFrame(
                SpriteFrame::create(texture, Rect(0, 0, 1, 1)), "quadrant");
            AutoreleasePool::instance().drain();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
