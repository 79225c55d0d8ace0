/*
 * Checks three menu widgets inside a launched application: a label that narrows to a width limit,
 * an image button with its pressed and disabled looks, and a menu that turns away touches outside
 * a rectangle. The buttons report to a counter owned by each test, so a press can be read back as
 * a number. Taps reach a menu through the running scene, so the menu has to be added there first.
 */
#include <string>

#include "GameShellTest.h"
#include "engine/scene/Scene.h"
#include "menu/MenuEx.h"
#include "menu/MenuItemImageEx.h"
#include "menu/ScaleLabelBMFont.h"
#include "support/TestApplication.h"

namespace {

class Counter : public engine::Ref {
  public:
    void press(engine::Ref*) { ++presses; }
    int presses = 0;
};

class WidgetsTest : public GameShellTest {
  protected:
    void SetUp() override {
        GameShellTest::SetUp();
        launch(app);
    }
    TestApplication app;
};

}  // namespace

TEST_F(WidgetsTest, ScaleLabelSqueezesOnlyWhenTooWideAndStaysSqueezed) {
    const std::string longText = "A long line of text to squeeze";
    ScaleLabelBMFont* label = ScaleLabelBMFont::create(longText, "LevelUp.fnt", 100, 1);
    ASSERT_NE(label, nullptr);
    float width = label->getContentSize().width;
    ASSERT_GT(width, 100);
    // The limit divided by the unscaled text width: a text 200 wide would get 0.5. Only the width
    // shrinks; the height keeps the scale passed in.
    EXPECT_FLOAT_EQ(label->getScaleX(), 100 / width);
    EXPECT_FLOAT_EQ(label->getScaleY(), 1);

    // The new text would fit unsqueezed, yet the scale worked out for the long one stays.
    label->setString("Hi");
    ASSERT_LT(label->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(label->getScaleX(), 100 / width);

    ScaleLabelBMFont* shortLabel = ScaleLabelBMFont::create("Hi", "LevelUp.fnt", 100, 0.8f);
    EXPECT_FLOAT_EQ(shortLabel->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(shortLabel->getScaleY(), 0.8f);
    EXPECT_EQ(ScaleLabelBMFont::create("x", "Missing.fnt", 100, 1), nullptr);
}

TEST_F(WidgetsTest, ImageButtonHasTheGameLook) {
    Counter counter;
    MenuItemImageEx* item =
        MenuItemImageEx::create("Box_OkBtn.png", &counter, engine::menuHandler(&Counter::press));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage()->getOpacity(), 155);
    EXPECT_EQ(item->getDisabledImage()->getColor(), (engine::Color3B{155, 155, 155}));
    EXPECT_EQ(item->getNormalImage()->getOpacity(), 255);
    EXPECT_EQ(MenuItemImageEx::create("Nothing.png", &counter, nullptr), nullptr);
}

TEST_F(WidgetsTest, MenuExIgnoresButtonsOutsideItsViewRectangle) {
    Counter counter;
    MenuEx* menu = MenuEx::create();
    menu->setPosition(0, 0);
    MenuItemImageEx* item =
        MenuItemImageEx::create("Box_OkBtn.png", &counter, engine::menuHandler(&Counter::press));
    item->setPosition(160, 100);  // 120 x 44 points, centred
    menu->addChild(item);
    app.scene->addChild(menu);

    // The button covers y from 78 to 122, so the lower edge at 110 cuts through it. Both taps land
    // on the button, but only the one at 115 is also inside the rectangle.
    menu->setViewRect(engine::Rect(0, 110, 320, 300));
    tap(engine::Point(160, 95));
    EXPECT_EQ(counter.presses, 0) << "below the view rectangle";
    tap(engine::Point(160, 115));
    EXPECT_EQ(counter.presses, 1) << "inside it";

    menu->setViewRect(engine::Rect(0, 110, 0, 300));
    tap(engine::Point(160, 95));
    EXPECT_EQ(counter.presses, 2) << "a zero width switches the check off";
}
