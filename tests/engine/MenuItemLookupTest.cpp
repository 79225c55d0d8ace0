#include "MenuDrawingFixture.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/TrueTypeLabel.h"
#include "engine/ui/WidgetLookup.h"

using namespace engine;

namespace {

// What the script runner's tap-text and type commands rely on.
class MenuItemLookup : public MenuDrawingTest {
  protected:
    void SetUp() override {
        MenuDrawingTest::SetUp();
        rendertest::writePicture(file("glyphs.png"), 32, 32,
                                 {{0, 0, 32, 32, {255, 255, 255, 255}}});
        rendertest::writePicture(file("box.png"), 30, 30, {{0, 0, 30, 30, {0, 0, 160, 255}}});
        rendertest::writeText(file("caption.fnt"),
                              "info face=\"caption\" size=16\n"
                              "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n"
                              "page id=0 file=\"glyphs.png\"\n"
                              "chars count=2\n"
                              "char id=79 x=0 y=0 width=10 height=16 xoffset=0 yoffset=0 "
                              "xadvance=10 page=0\n"
                              "char id=75 x=10 y=0 width=10 height=16 xoffset=0 yoffset=0 "
                              "xadvance=10 page=0\n");
        scene = startScene();
        menu = Menu::create();
        scene->addChild(menu);
    }

    // A 60 x 20 item centred at `centre` with a caption in the middle.
    MenuItem* captioned(Node* caption, Point centre) {
        MenuItem* item = MenuItem::create();
        item->setContentSize(Size(60, 20));
        item->setPosition(centre);
        caption->setPosition(Point(30, 10));
        item->addChild(caption);
        return item;
    }

    Scene* scene = nullptr;
    Menu* menu = nullptr;
};

}  // namespace

TEST_F(MenuItemLookup, FindsTheItemShowingALabelAndWhereToTapIt) {
    LabelBMFont* caption = LabelBMFont::create("OK", "caption.fnt");
    ASSERT_NE(caption, nullptr);
    MenuItem* ok = captioned(caption, Point(100, 200));
    menu->addChild(ok);
    menu->setPosition(Point(10, 5));

    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "OK"), ok);
    EXPECT_EQ(WidgetLookup::worldCentre(ok), Point(110, 205));
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "KO"), nullptr);
    ok->setVisible(false);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "OK"), nullptr);
}

TEST_F(MenuItemLookup, PrefersTheItemOnTopAndTheToggleAroundASubItem) {
    MenuItem* below = captioned(TrueTypeLabel::create("BGM", "DejaVu Sans", 12), Point(50, 50));
    menu->addChild(below);
    MenuItem* off = captioned(TrueTypeLabel::create("BGM", "DejaVu Sans", 12), Point(0, 0));
    MenuItemToggle* toggle = MenuItemToggle::create(MenuCallback(), {off});
    toggle->setPosition(Point(200, 300));
    Menu* alertMenu = Menu::createWithItems({toggle});
    scene->addChild(alertMenu, 999);

    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "BGM"), toggle);
    alertMenu->setVisible(false);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "BGM"), below);
}

TEST_F(MenuItemLookup, TypingGoesToTheFocusedOrTheOnlyEditBox) {
    EXPECT_EQ(WidgetLookup::editBoxForTyping(scene), nullptr);
    EditBox* first = EditBox::create(Size(160, 30), "box.png");
    scene->addChild(first);
    EXPECT_EQ(WidgetLookup::editBoxForTyping(scene), first);

    EditBox* second = EditBox::create(Size(160, 30), "box.png");
    scene->addChild(second);
    EXPECT_EQ(WidgetLookup::editBoxForTyping(scene), nullptr);
    second->beginEditing();
    EXPECT_EQ(WidgetLookup::editBoxForTyping(scene), second);
    EXPECT_EQ(WidgetLookup::editBoxes(scene), (std::vector<EditBox*>{first, second}));
    second->endEditing();
}
