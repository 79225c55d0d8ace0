/*
 * Draws a scroll view over larger red content and reads pixels just inside and outside its edges,
 * with clipping on and then off.
 */
#include "MenuDrawingFixture.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using rendertest::kRed;
using rendertest::near;

namespace {

class ScrollViewClip : public MenuDrawingTest {};

}  // namespace

// A 200 x 100 view at (50, 100) onto red content 300 points wide and 400 high.
TEST_F(ScrollViewClip, ContentShowsOnlyInsideTheView) {
    Scene* scene = startScene();
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setPosition(Point(50, 100));
    view->setContentSize(Size(300, 400));
    view->addChild(LayerColor::create(kRed, 300, 400));
    // The content now spans x 0 to 300 and y -50 to 350 in the scene, so red lies under every
    // probed point and only clipping can leave one black.
    view->setContentOffset(Point(-50, -150));
    scene->addChild(view);

    drawFrame();
    EXPECT_TRUE(near(at(51, 101), kRed));
    EXPECT_TRUE(near(at(249, 199), kRed));
    EXPECT_TRUE(near(at(150, 201), kBlack));
    EXPECT_TRUE(near(at(150, 99), kBlack));
    EXPECT_TRUE(near(at(49, 150), kBlack));
    EXPECT_TRUE(near(at(251, 150), kBlack));

    view->setClippingToBounds(false);
    drawFrame();
    EXPECT_TRUE(near(at(150, 201), kRed));
    EXPECT_TRUE(near(at(49, 150), kRed));
}
