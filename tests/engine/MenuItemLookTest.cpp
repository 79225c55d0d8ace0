/*
 * Draws image menu items and toggles and samples the pixel at their centre to tell which picture
 * is showing. The state pictures are plain blocks of different colours, so one sample identifies
 * the state: red for normal, green for selected, blue for disabled, with white kept for dimming
 * and tinting. The fixture writes the pictures and then starts the scene; a test places its item
 * at (100, 100), changes its state through touches or direct calls, and draws a frame before
 * sampling.
 */
#include <string>
#include <vector>

#include "MenuDrawingFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemToggle.h"

using namespace engine;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::near;

namespace {

// 100 x 60 pixel pictures: 50 x 30 points.
class MenuItemLook : public MenuDrawingTest {
  protected:
    void SetUp() override {
        MenuDrawingTest::SetUp();
        for (auto [name, color] :
             {std::pair{"normal.png", kRed}, std::pair{"selected.png", kGreen},
              std::pair{"disabled.png", kBlue}, std::pair{"white.png", kWhite}})
            rendertest::writePicture(file(name), 100, 60, {{0, 0, 100, 60, color}});
        scene = startScene();
    }

    // The item centred at (100, 100) in a menu at the origin.
    MenuItemImage* showItem(MenuItemImage* item) {
        item->setPosition(Point(100, 100));
        scene->addChild(Menu::createWithItems({item}));
        return item;
    }

    // Hides the scene() method of the base fixture, so tests here go through this pointer. It is
    // null until SetUp has started the scene.
    Scene* scene = nullptr;
    std::vector<std::string> presses;
};

}  // namespace

TEST_F(MenuItemLook, ShowsTheImageOfItsState) {
    MenuItemImage* item =
        showItem(MenuItemImage::create("normal.png", "selected.png", "disabled.png",
                                       [this](MenuItem*) { presses.push_back("pressed"); }));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(50, 30));

    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kRed));
    // The item covers x 75 to 125 and y 85 to 115: this point is just inside its corner, the next
    // one just outside its left edge.
    EXPECT_TRUE(near(at(76, 86), kRed));
    EXPECT_TRUE(near(at(73, 100), kBlack));

    // The touch is held while the frame is drawn, which keeps the item selected; ending it brings
    // the normal picture back and runs the callback.
    touches().touchBegan(Point(100, 100));
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kGreen));
    touches().touchEnded(Point(100, 100));
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kRed));

    item->setEnabled(false);
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kBlue));
    // A disabled item ignores the touch: the one press recorded below comes from the earlier
    // touch.
    touches().touchBegan(Point(100, 100));
    touches().touchEnded(Point(100, 100));
    EXPECT_EQ(presses, (std::vector<std::string>{"pressed"}));
}

// The game's buttons: one picture for all three, pressed at opacity 155, disabled tinted grey.
TEST_F(MenuItemLook, OnePictureWithDimmedAndTintedStates) {
    MenuItemImage* item =
        showItem(MenuItemImage::create("white.png", "white.png", "white.png", MenuCallback()));
    ASSERT_NE(item, nullptr);
    // The three images share a file but are changed separately. White at opacity 155 over black
    // and white tinted with 155 both come out as the same grey, and the plain white sampled
    // between the two shows that the normal image keeps its own settings.
    item->getSelectedImage()->setOpacity(155);
    item->getDisabledImage()->setColor(Color3B{155, 155, 155});

    item->selected();
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), Color4B{155, 155, 155, 255}));
    item->unselected();
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kWhite));
    item->setEnabled(false);
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), Color4B{155, 155, 155, 255}));
}

// A missing selected or disabled picture leaves the normal one showing.
TEST_F(MenuItemLook, MissingStateImagesFallBackToTheNormalOne) {
    MenuItemImage* item = showItem(MenuItemImage::create("normal.png", "", "", MenuCallback()));
    ASSERT_NE(item, nullptr);
    item->selected();
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kRed));
    item->unselected();
    item->setEnabled(false);
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kRed));
}

TEST_F(MenuItemLook, AMissingPictureFailsTheItem) {
    // A state picture may be left out, as in the test above, but one that is named and cannot be
    // loaded fails the whole item.
    EXPECT_EQ(MenuItemImage::create("normal.png", "absent.png", "", MenuCallback()), nullptr);
    EXPECT_EQ(MenuItemImage::create("absent.png", "", "", MenuCallback()), nullptr);
    // One line at least for each of the two failed items.
    EXPECT_GE(logLinesWith("absent.png"), 2);
}

// The item fades as a whole, labels and images alike.
TEST_F(MenuItemLook, OpacityReachesTheImages) {
    MenuItemImage* item = showItem(MenuItemImage::create("normal.png", "", "", MenuCallback()));
    ASSERT_NE(item, nullptr);
    item->setOpacity(0);
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kBlack));
}

TEST_F(MenuItemLook, ToggleCyclesThroughItsItemsBeforeItsCallback) {
    std::vector<unsigned> indexesSeen;
    // Declared ahead of create because the callback captures it by reference; it is assigned
    // before any touch can run the callback.
    MenuItemToggle* toggle = nullptr;
    MenuItemImage* off = MenuItemImage::create("normal.png", "", "", MenuCallback());
    MenuItemImage* on = MenuItemImage::create("selected.png", "", "", MenuCallback());
    MenuItemImage* automatic = MenuItemImage::create("disabled.png", "", "", MenuCallback());
    toggle = MenuItemToggle::create(
        [&](MenuItem*) { indexesSeen.push_back(toggle->getSelectedIndex()); },
        {off, on, automatic});
    toggle->setPosition(Point(100, 100));
    scene->addChild(Menu::createWithItems({toggle}));
    EXPECT_EQ(toggle->getContentSize(), Size(50, 30));

    std::vector<Color4B> shown;
    // Each round samples before it presses, so shown[n] is the state after n presses: red, green,
    // blue, then red again once the third press has wrapped from index 2 to 0.
    for (int press = 0; press < 4; ++press) {
        drawFrame();
        shown.push_back(at(100, 100));
        touches().touchBegan(Point(100, 100));
        touches().touchEnded(Point(100, 100));
    }

    // The callback already sees the new index, so the first entry is 1 and not 0.
    EXPECT_EQ(indexesSeen, (std::vector<unsigned>{1, 2, 0, 1}));
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(near(shown[0], kRed));
    EXPECT_TRUE(near(shown[1], kGreen));
    EXPECT_TRUE(near(shown[2], kBlue));
    EXPECT_TRUE(near(shown[3], kRed));
    EXPECT_EQ(toggle->getSelectedItem(), on);
}

TEST_F(MenuItemLook, ToggleStartsAtAGivenIndexAndDisablesItsItems) {
    MenuItemImage* off = MenuItemImage::create("normal.png", "", "disabled.png", MenuCallback());
    MenuItemImage* on = MenuItemImage::create("selected.png", "", "disabled.png", MenuCallback());
    MenuItemToggle* toggle = MenuItemToggle::create(MenuCallback(), {off, on});
    toggle->setSelectedIndex(1);
    // There are only two items, so index 7 is out of range and the toggle stays at 1, which the
    // green sample confirms.
    toggle->setSelectedIndex(7);
    toggle->setPosition(Point(100, 100));
    scene->addChild(Menu::createWithItems({toggle}));

    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kGreen));
    // Disabling the toggle reaches its sub-items, including the one not on show: the selected one
    // draws its blue picture, and off reports itself disabled.
    toggle->setEnabled(false);
    drawFrame();
    EXPECT_TRUE(near(at(100, 100), kBlue));
    EXPECT_FALSE(off->isEnabled());
    // A press on a disabled toggle does not advance the index.
    touches().touchBegan(Point(100, 100));
    touches().touchEnded(Point(100, 100));
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
}
