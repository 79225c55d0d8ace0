/*
 * Draws small scenes and samples the resulting pixels to check clipping, solid colour layers and
 * capture into a texture. Each test starts the backend, hangs nodes under scene(), draws a frame
 * and then reads colours with at(), so a change to a node shows only after another drawFrame().
 * Positions are in points on a 320 x 568 scene, while captured pixels come at two per point.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ClippingRectNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

using namespace engine;
using rendertest::kBlack;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::near;

namespace {

// Clips its children to its content rectangle in world points from its own visit,
// the way a game node that clips without being a clipping node does.
class ClippedPanel : public Node {
  public:
    static ClippedPanel* create() {
        auto* panel = new ClippedPanel();
        return finishCreate(panel, panel->init());
    }
    void visit(Renderer* renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               Color3B parentColor) override {
        // Nothing is pushed on this path, so there is nothing to pop either.
        if (!isVisible() || !renderer)
            return Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
        const AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
        renderer->pushScissor(toWorld.apply(Rect(Point(), getContentSize())));
        // Passes parentToWorld, not toWorld: the base visit applies this node's own transform
        // itself, and it would otherwise count twice.
        Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
        // Must match the push above, or the clip would stay on for whatever is drawn next.
        renderer->popScissor();
    }
};

std::string firstBytes(const std::string& path, size_t count) {
    // Binary mode keeps the bytes untranslated. If the file is missing or too short, the rest of
    // the string stays zero and the comparison fails.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

class RenderClipTarget : public rendertest::SceneTest {};

}  // namespace

TEST_F(RenderClipTarget, ClippingNodeShowsChildrenOnlyInsideItsRectangle) {
    startBackend();
    ClippingRectNode* clip = ClippingRectNode::create(Rect(0, 0, 50, 40));
    clip->setPosition(100, 100);
    clip->addChild(LayerColor::create(kRed, 320, 568));  // covers far more than the clip
    scene()->addChild(clip);
    drawFrame();
    // The clip covers x 100 to 150 and y 100 to 140. These samples are one point inside two
    // opposite corners; the first four below are one point outside each edge.
    EXPECT_TRUE(near(at(101, 101), kRed));
    EXPECT_TRUE(near(at(149, 139), kRed));
    for (Point outside :
         {Point(99, 120), Point(151, 120), Point(120, 99), Point(120, 141), Point(300, 500)})
        EXPECT_TRUE(near(at(outside.x, outside.y), kBlack)) << outside.x << "," << outside.y;

    // Scaling the node scales its clip.
    clip->setScale(2);
    drawFrame();
    // At scale 2 the clip reaches x 200 and y 180, so x 195 is inside and x 205 outside.
    EXPECT_TRUE(near(at(195, 175), kRed));
    EXPECT_TRUE(near(at(205, 175), kBlack));
    // Switched off, nothing is cut.
    clip->setClippingEnabled(false);
    drawFrame();
    EXPECT_TRUE(near(at(300, 500), kRed));
}

TEST_F(RenderClipTarget, NodesClipFromTheirOwnVisitAndNest) {
    startBackend();
    ClippedPanel* outer = ClippedPanel::create();
    outer->setContentSize(Size(100, 100));
    outer->setPosition(50, 50);
    ClippingRectNode* inner = ClippingRectNode::create(Rect(50, 50, 100, 100));
    inner->addChild(LayerColor::create(kGreen, 320, 568));
    outer->addChild(inner);
    scene()->addChild(outer);
    // Drawn after the panel, unclipped.
    LayerColor* beside = LayerColor::create(kRed, 10, 10);
    beside->setPosition(300, 10);
    scene()->addChild(beside);
    drawFrame();
    // The panel clips to 50 to 150 on both axes. The inner rectangle starts 50 points into the
    // panel and covers 100 to 200, so only 100 to 150 is left to draw in.
    EXPECT_TRUE(near(at(125, 125), kGreen));  // in both
    EXPECT_TRUE(near(at(75, 75), kBlack));    // panel only
    EXPECT_TRUE(near(at(175, 175), kBlack));  // inner only
    EXPECT_TRUE(near(at(305, 15), kRed));
    // Each push was matched by a pop, so no clip outlives the frame.
    EXPECT_FALSE(backend_->getRenderer()->isScissorEnabled());
}

TEST_F(RenderClipTarget, ColourLayerFillsItsSizeWithColourAndOpacity) {
    startBackend();
    LayerColor* dim = LayerColor::create({0, 0, 0, 100});
    // With no size given, a colour layer takes that of the whole scene.
    EXPECT_EQ(dim->getContentSize(), Size(320, 568));
    LayerColor* box = LayerColor::create({0, 255, 0, 255}, 40, 30);
    box->setPosition(10, 10);
    scene()->addChild(LayerColor::create({200, 200, 200, 255}));
    scene()->addChild(box);
    scene()->addChild(dim);
    drawFrame();
    // 100/255 black over the grey and the green.
    EXPECT_TRUE(near(at(200, 300), {122, 122, 122, 255}));
    EXPECT_TRUE(near(at(30, 20), {0, 155, 0, 255}));
    // One point right of the box, which spans x 10 to 50.
    EXPECT_TRUE(near(at(51, 20), {122, 122, 122, 255}));
    box->changeWidthAndHeight(100, 30);
    box->setOpacity(0);
    drawFrame();
    // The box now has no opacity, so the dimmed grey shows where it was.
    EXPECT_TRUE(near(at(30, 20), {122, 122, 122, 255}));
}

TEST_F(RenderClipTarget, RenderTextureCapturesASceneAndSavesIt) {
    startBackend();
    LayerColor* corner = LayerColor::create(kRed, 100, 50);
    scene()->addChild(LayerColor::create(kGreen));
    scene()->addChild(corner);  // bottom-left
    drawFrame();

    RenderTexture* shot = RenderTexture::create(320, 568);
    ASSERT_NE(shot, nullptr);
    shot->renderNode(scene());
    const std::vector<uint8_t> pixels = shot->readPixels();
    // Two pixels per point on each axis, four bytes per pixel.
    ASSERT_EQ(pixels.size(), 640u * 1136 * 4);
    auto pixelOf = [&](int x, int y) {
        // Rows run from the top down, so the bottom-left of the scene is found at large y.
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * 640 + x) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    // The red corner of 100 x 50 points fills 200 x 100 pixels: x below 200 and rows from 1036
    // down. Column 250 is therefore already green.
    EXPECT_TRUE(near(pixelOf(10, 1130), kRed));
    EXPECT_TRUE(near(pixelOf(10, 10), kGreen));
    EXPECT_TRUE(near(pixelOf(250, 1130), kGreen));

    FileUtils::instance().setWritablePath((root_ / "data").string());
    EXPECT_TRUE(shot->saveToFile("screenshot.jpg", ImageFormat::JPEG));
    EXPECT_TRUE(shot->saveToFile("screenshot.png", ImageFormat::PNG));
    // JPEG and PNG files start with fixed signatures, so this shows that the format asked for was
    // really written.
    EXPECT_EQ(firstBytes((root_ / "data" / "screenshot.jpg").string(), 3), "\xff\xd8\xff");
    EXPECT_EQ(firstBytes((root_ / "data" / "screenshot.png").string(), 4), "\x89PNG");

    // Shown on screen through its sprite, the capture is the right way up.
    LayerColor* cover = LayerColor::create(kBlack);
    // Hides the earlier scene, so any red seen below comes from the capture's sprite.
    scene()->addChild(cover);
    RenderTexture* small = RenderTexture::create(100, 100);
    small->beginWithClear(kBlack);
    // Visits one node directly, outside the normal frame. The identity transform, full opacity and
    // white leave its place and colour unchanged.
    corner->visit(backend_->getRenderer(), AffineTransform::identity(), 255, Color3B::white());
    small->end();
    small->setPosition(200, 400);
    scene()->addChild(small);
    drawFrame();
    // The capture spans x 200 to 300 and y 400 to 500 with red in its lower half, up to y 450.
    // Drawn upside down, the red and black samples would swap.
    EXPECT_TRUE(near(at(210, 410), kRed));
    EXPECT_TRUE(near(at(210, 490), kBlack));
    EXPECT_TRUE(near(at(290, 410), kRed));
    EXPECT_TRUE(near(at(250, 470), kBlack));
}
