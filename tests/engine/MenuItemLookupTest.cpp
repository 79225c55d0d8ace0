/*
 * Checks how a scene is searched for the menu item that shows a given text, for the point to tap
 * it at and for the edit box that should receive typing. The tests build small trees of menus,
 * toggles, scroll views and clipping nodes, then ask again after changing visibility, scale,
 * opacity, clipping or position. No frame is drawn: the answers come from the node tree as it
 * stands at the moment of the call.
 */
#include <functional>
#include <vector>

#include "MenuDrawingFixture.h"
#include "engine/render/ClippingRectNode.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ScrollView.h"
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
        // Only 'O' (79) and 'K' (75) have glyphs, so the bitmap-font captions in these tests are
        // spelled from those two letters.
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
        // Half of 60 x 20, in the item's own coordinates, so it holds wherever the item goes. The
        // item is not in a menu yet: the caller adds it to one or hands it to a toggle.
        caption->setPosition(Point(30, 10));
        item->addChild(caption);
        return item;
    }

    // Hides the base fixture's scene() method, as the pointer is what the tests use; both pointers
    // are null until SetUp.
    Scene* scene = nullptr;
    Menu* menu = nullptr;
};

}  // namespace

TEST_F(MenuItemLookup, FindsTheItemShowingALabelAndWhereToTapIt) {
    LabelBMFont* caption = LabelBMFont::create("OK", "caption.fnt");
    ASSERT_NE(caption, nullptr);
    MenuItem* ok = captioned(caption, Point(100, 200));
    menu->addChild(ok);
    // Moves the menu off the origin so that the item's position and its world centre differ: (100
    // + 10, 200 + 5) is the point to tap.
    menu->setPosition(Point(10, 5));

    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "OK"), ok);
    EXPECT_EQ(WidgetLookup::worldCentre(ok), Point(110, 205));
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "KO"), nullptr);
    // The text still matches, but a hidden item cannot be tapped and is passed over.
    ok->setVisible(false);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "OK"), nullptr);
}

// A box that grows in from scale 0 (the battle's result box) or fades in is not there yet.
TEST_F(MenuItemLookup, AnItemIsShownOnlyWithAScaleAndAnOpacityThatReachIt) {
    Node* box = Node::create();
    scene->addChild(box, 5);
    Menu* boxMenu = Menu::create();
    box->addChild(boxMenu);
    MenuItem* ok = captioned(LabelBMFont::create("OK", "caption.fnt"), Point(100, 200));
    boxMenu->addChild(ok);
    // The baseline: the item is found before anything is changed, so a miss in the cases below is
    // due to the change alone.
    ASSERT_EQ(WidgetLookup::menuItemWithText(scene, "OK"), ok);

    struct Case {
        const char* name;
        std::function<void()> change;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"box at scale 0", [&] { box->setScale(0); }, false},
        {"box squashed flat", [&] { box->setScaleY(0); }, false},
        {"item at scale 0", [&] { ok->setScale(0); }, false},
        {"item transparent (it cascades to its caption)", [&] { ok->setOpacity(0); }, false},
        {"box transparent, cascading",
         [&] {
             box->setCascadeOpacityEnabled(true);
             box->setOpacity(0);
         },
         false},
        // Opacity that does not cascade stays with the node itself.
        {"box transparent, not cascading", [&] { box->setOpacity(0); }, true},
        {"box half faded, cascading",
         [&] {
             // Half faded is still on screen; of the opacities tried here, only 0 hides the item.
             box->setCascadeOpacityEnabled(true);
             box->setOpacity(128);
         },
         true},
    };
    // Everything a case may touch is reset first, so the cases do not add up. Cascading left on by
    // an earlier case would otherwise hide the item in the one that expects it off.
    for (const Case& c : cases) {
        box->setScale(1);
        box->setOpacity(255);
        box->setCascadeOpacityEnabled(false);
        ok->setScale(1);
        ok->setOpacity(255);
        c.change();
        // The search by text and the direct question about the item have to agree.
        EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "OK") == ok, c.shown) << c.name;
        EXPECT_EQ(WidgetLookup::isShown(ok), c.shown) << c.name;
    }
}

TEST_F(MenuItemLookup, PrefersTheItemOnTopAndTheToggleAroundASubItem) {
    MenuItem* below = captioned(TrueTypeLabel::create("BGM", "DejaVu Sans", 12), Point(50, 50));
    menu->addChild(below);
    MenuItem* off = captioned(TrueTypeLabel::create("BGM", "DejaVu Sans", 12), Point(0, 0));
    // The caption belongs to off, but the toggle is what the menu holds and what reacts to a tap,
    // so the lookup has to return the toggle.
    MenuItemToggle* toggle = MenuItemToggle::create(MenuCallback(), {off});
    toggle->setPosition(Point(200, 300));
    Menu* alertMenu = Menu::createWithItems({toggle});
    // Order 999 puts this menu above the fixture's, so its toggle wins over the item below with
    // the same text until the menu is hidden.
    scene->addChild(alertMenu, 999);

    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "BGM"), toggle);
    alertMenu->setVisible(false);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "BGM"), below);
}

TEST_F(MenuItemLookup, SkipsItemsAClippingAncestorCutsAway) {
    // A list of two rows in a view of one row: the second row is scrolled out of sight.
    ScrollView* view = ScrollView::create(Size(100, 40));
    view->setPosition(Point(20, 100));
    view->setContentSize(Size(100, 80));
    // The rows are centred at y 20 and 60 in the content, and the view shows 40 points of it. At
    // offset 0 that is 0 to 40, the first row; at offset -40 the second row moves to 20 and the
    // first to -20, out of view.
    view->setContentOffset(Point(0, 0));
    Menu* list = Menu::create();
    list->setPosition(Point(0, 0));
    MenuItem* first = captioned(LabelBMFont::create("OK", "caption.fnt"), Point(50, 20));
    MenuItem* second = captioned(LabelBMFont::create("KO", "caption.fnt"), Point(50, 60));
    list->addChild(first);
    list->addChild(second);
    view->addChild(list, 1, 1);
    scene->addChild(view);

    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "OK"), first);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "KO"), nullptr);
    view->setContentOffset(Point(0, -40));
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "OK"), nullptr);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "KO"), second);
    // Without clipping, the first row counts as shown again although it still lies below the view.
    view->setClippingToBounds(false);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "OK"), first);

    // A clipping node as well, and only where the item's centre is.
    ClippingRectNode* clip = ClippingRectNode::create(Rect(0, 0, 60, 60));
    clip->setPosition(Point(300, 300));
    Menu* clipped = Menu::create();
    clipped->setPosition(Point(0, 0));
    MenuItem* edge = captioned(LabelBMFont::create("KOK", "caption.fnt"), Point(55, 30));
    clipped->addChild(edge);
    clip->addChild(clipped);
    scene->addChild(clip);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "KOK"), edge) << "its centre is in view";
    edge->setPosition(Point(70, 30));
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "KOK"), nullptr);
    clip->setClippingEnabled(false);
    EXPECT_EQ(WidgetLookup::menuItemWithText(scene, "KOK"), edge);
}

TEST_F(MenuItemLookup, TypingGoesToTheFocusedOrTheOnlyEditBox) {
    // No box gives null, and a single box is chosen without having focus. Two boxes are ambiguous,
    // so the answer is null again until one of them is being edited.
    EXPECT_EQ(WidgetLookup::editBoxForTyping(scene), nullptr);
    EditBox* first = EditBox::create(Size(160, 30), "box.png");
    scene->addChild(first);
    EXPECT_EQ(WidgetLookup::editBoxForTyping(scene), first);

    EditBox* second = EditBox::create(Size(160, 30), "box.png");
    scene->addChild(second);
    EXPECT_EQ(WidgetLookup::editBoxForTyping(scene), nullptr);
    second->beginEditing();
    EXPECT_EQ(WidgetLookup::editBoxForTyping(scene), second);
    // Both boxes are listed in the order they were added, whichever has the focus.
    EXPECT_EQ(WidgetLookup::editBoxes(scene), (std::vector<EditBox*>{first, second}));
    second->endEditing();
}
