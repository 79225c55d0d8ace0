/*
 * Simulates touches on menus and checks when an item's callback runs. The single-item gestures sit
 * in a table: each row holds a set-up step, a touch sequence and whether a press is expected, and
 * one parameterised body runs them. The later tests cover several items, overlapping menus, layers
 * behind a menu, and menus removed in the middle of a touch. Callbacks and recording layers write
 * to the shared events log, so the order of its entries shows who was served first.
 */
#include <functional>
#include <ostream>

#include "MenuTouchFixture.h"

using namespace engine;

namespace {

// The item of these cases is 50 x 50 points centred at (100, 100).
struct Gesture {
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there, which rules out spaces and dashes.
    const char* name;
    std::function<void(MenuTouchTest&)> perform;
    // Runs once the menu is in the scene, so it may reach the scene through menu->getParent().
    std::function<void(Menu*, MenuItem*)> prepare;
    bool fires;
};

// Adds only the parameter interface, because the fixture already derives from the GoogleTest base
// class; TestWithParam would bring that base in a second time.
class MenuGestureTest : public MenuTouchTest, public ::testing::WithParamInterface<Gesture> {};

// Fills the prepare slot of rows that need no set-up. An empty std::function would throw when the
// test body calls it.
void nothing(Menu*, MenuItem*) {}

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as Gesture.
// Failures then show the row's name instead of raw bytes.
void PrintTo(const Gesture& gesture, std::ostream* out) {
    *out << gesture.name;
}

}  // namespace

TEST_P(MenuGestureTest, FiresOnlyOnReleaseOverAnEnabledItem) {
    Scene* scene = runScene();
    MenuItem* item = boxItem("item", Point(100, 100));
    Menu* menu = Menu::createWithItems({item});
    scene->addChild(menu);
    GetParam().prepare(menu, item);

    GetParam().perform(*this);

    // Compares the count, not just whether something was logged, so an item that fired twice for
    // one tap would fail too.
    EXPECT_EQ(events.size(), GetParam().fires ? 1u : 0u);
    // Holds for each row, fired or not: once the touch is over, no item stays highlighted or
    // remembered by the menu.
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

// The item spans 75 to 125 on both axes, so the corner (125, 75) still counts as a hit and (130,
// 100) is 5 points too far right. Moving the menu by 100 shifts the span to x 175 to 225, which
// (100, 100) misses and (200, 100) hits. At scale 2 the item spans x 50 to 150, so (140, 100)
// hits.
INSTANTIATE_TEST_SUITE_P(
    Gestures, MenuGestureTest,
    ::testing::Values(
        Gesture{"TapInside", [](auto& t) { t.tap(100, 100); }, nothing, true},
        Gesture{"TapOnTheEdge", [](auto& t) { t.tap(125, 75); }, nothing, true},
        Gesture{"TapOutside", [](auto& t) { t.tap(130, 100); }, nothing, false},
        Gesture{"ReleasedElsewhere",
                [](auto& t) {
                    t.press(100, 100);
                    t.move(200, 100);
                    t.release(200, 100);
                },
                nothing, false},
        // A press that slides away is let go for good, as a phone's touch is.
        Gesture{"LeftAndCameBack",
                [](auto& t) {
                    // The move to x 200 leaves the item and drops the press. Coming back to (110,
                    // 90), well inside, does not pick it up again.
                    t.press(100, 100);
                    t.move(200, 100);
                    t.move(110, 90);
                    t.release(110, 90);
                },
                nothing, false},
        Gesture{"WiggledWithinATap",
                [](auto& t) {
                    // The finger strays 6 points on each axis, about 8.5 in all, which is still
                    // within a tap.
                    t.press(100, 100);
                    t.move(106, 94);
                    t.release(104, 97);
                },
                nothing, true},
        Gesture{"SlidFurtherThanATapOnTheItem",
                [](auto& t) {
                    // Both ends lie inside the item, about 28 points apart, so it is the distance
                    // travelled that ends the press here, not leaving the rectangle.
                    t.press(90, 90);
                    t.move(110, 110);
                    t.release(110, 110);
                },
                nothing, false},
        Gesture{"SlidOntoTheItem",
                [](auto& t) {
                    // The touch begins 75 points right of the item's edge. Since no item was hit
                    // at the start, arriving on one later has no effect.
                    t.press(200, 100);
                    t.move(100, 100);
                    t.release(100, 100);
                },
                nothing, false},
        Gesture{"Cancelled",
                [](auto& t) {
                    // The cancel comes at a point where a release would have fired.
                    t.press(100, 100);
                    t.touches().touchCancelled(Point(100, 100));
                },
                nothing, false},
        Gesture{"ItemDisabled", [](auto& t) { t.tap(100, 100); },
                [](Menu*, MenuItem* item) { item->setEnabled(false); }, false},
        Gesture{"ItemHidden", [](auto& t) { t.tap(100, 100); },
                [](Menu*, MenuItem* item) { item->setVisible(false); }, false},
        Gesture{"MenuDisabled", [](auto& t) { t.tap(100, 100); },
                [](Menu* menu, MenuItem*) { menu->setEnabled(false); }, false},
        Gesture{"MenuTouchOff", [](auto& t) { t.tap(100, 100); },
                [](Menu* menu, MenuItem*) { menu->setTouchEnabled(false); }, false},
        Gesture{"MenuHiddenByItsParent", [](auto& t) { t.tap(100, 100); },
                [](Menu* menu, MenuItem*) { menu->getParent()->setVisible(false); }, false},
        // The item's rectangle is taken in the menu's space: moving the menu moves it.
        Gesture{"MenuMovedAway", [](auto& t) { t.tap(100, 100); },
                [](Menu* menu, MenuItem*) { menu->setPosition(Point(100, 0)); }, false},
        Gesture{"MenuMovedAlong", [](auto& t) { t.tap(200, 100); },
                [](Menu* menu, MenuItem*) { menu->setPosition(Point(100, 0)); }, true},
        Gesture{"ItemScaledUp", [](auto& t) { t.tap(140, 100); },
                [](Menu*, MenuItem* item) { item->setScale(2); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Pressing one row and sliding onto the next buys neither.
TEST_F(MenuTouchTest, APressSlidOntoAnotherItemFiresNothing) {
    Scene* scene = runScene();
    MenuItem* left = boxItem("left", Point(100, 100));
    MenuItem* right = boxItem("right", Point(200, 100));
    scene->addChild(Menu::createWithItems({left, right}));

    press(100, 100);
    EXPECT_TRUE(left->isSelected());
    move(200, 100);
    EXPECT_FALSE(left->isSelected());
    EXPECT_FALSE(right->isSelected());
    release(200, 100);

    EXPECT_TRUE(events.empty());
    // A fresh tap on the right item does fire, which shows that it was live and that only the
    // slide kept it quiet.
    tap(200, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"right pressed"}));
}

TEST_F(MenuTouchTest, TopmostOfOverlappingItemsTakesTheTouch) {
    Scene* scene = runScene();
    Menu* menu = Menu::create();
    // The item with the higher z is added first, so z and not arrival has to decide. The tap at
    // (110, 100) lies in both: x 75 to 125 and x 85 to 135.
    menu->addChild(boxItem("upper", Point(100, 100)), 2);
    menu->addChild(boxItem("lower", Point(110, 100)), 1);
    scene->addChild(menu);

    tap(110, 100);

    EXPECT_EQ(events, (std::vector<std::string>{"upper pressed"}));
}

class Owner : public Ref {
  public:
    // Keeps each sender, so the test checks both how often the handler ran and which item it was
    // given.
    void pressed(Ref* sender) { senders.push_back(sender); }
    std::vector<Ref*> senders;
};

TEST_F(MenuTouchTest, TargetAndMemberFunctionGetTheItem) {
    Scene* scene = runScene();
    Owner owner;
    MenuItem* item = MenuItem::create(&owner, menuHandler(&Owner::pressed));
    item->setContentSize(Size(40, 40));
    item->setPosition(Point(50, 50));
    scene->addChild(Menu::createWithItems({item}));

    tap(50, 50);

    EXPECT_EQ(owner.senders, (std::vector<Ref*>{item}));
}

// A page switch removes the page, its menu and the pressed item from inside the callback.
TEST_F(MenuTouchTest, CallbackMayRemoveTheWholeMenu) {
    Scene* scene = runScene();
    Layer* page = Layer::create();
    scene->addChild(page);
    Menu* menu = Menu::create();
    MenuItem* item = MenuItem::create([&](MenuItem*) {
        // Detaches the item whose callback is running. The next line still reads the closure's
        // captures, so the item and its stored function must outlive the call.
        page->removeFromParent();
        events.push_back("switched");
    });
    item->setContentSize(Size(40, 40));
    item->setPosition(Point(50, 50));
    menu->addChild(item);
    page->addChild(menu);
    runFrames(1);

    tap(50, 50);
    // The second tap lands where the item used to be and must find nothing.
    tap(50, 50);

    EXPECT_EQ(events, (std::vector<std::string>{"switched"}));
}

TEST_F(MenuTouchTest, MenuAtItsDefaultPriorityComesBeforeALayer) {
    Scene* scene = runScene();
    scene->addChild(RecordingLayer::create(&events, 0, true));
    Menu* menu = Menu::createWithItems({boxItem("item", Point(100, 100))});
    scene->addChild(menu);
    EXPECT_EQ(menu->getTouchPriority(), Menu::kDefaultTouchPriority);

    tap(100, 100);
    // Misses the item, so the menu declines the touch and the layer gets both its began and its
    // ended.
    tap(250, 250);

    EXPECT_EQ(events, (std::vector<std::string>{"item pressed", "layer began", "layer ended"}));
}

TEST_F(MenuTouchTest, AMenuThatDoesNotSwallowSharesTheTouch) {
    Scene* scene = runScene();
    scene->addChild(RecordingLayer::create(&events, 0, true));
    Menu* menu = Menu::createWithItems({boxItem("item", Point(100, 100))});
    menu->setSwallowsTouches(false);
    scene->addChild(menu);

    tap(100, 100);

    // Each phase goes to the menu first and then to the layer. The press is logged on release,
    // hence after "layer began" but before "layer ended".
    EXPECT_EQ(events, (std::vector<std::string>{"layer began", "item pressed", "layer ended"}));
}

TEST_F(MenuTouchTest, OfTwoOverlappingMenusTheLowerPriorityWins) {
    Scene* scene = runScene();
    Menu* back = Menu::createWithItems({boxItem("back", Point(100, 100))});
    Menu* front = Menu::createWithItems({boxItem("front", Point(100, 100))});
    scene->addChild(back);
    scene->addChild(front);
    front->setTouchPriority(Menu::kDefaultTouchPriority - 2);

    tap(100, 100);
    // A smaller number is asked first, so the back menu at 3 below the default now beats the front
    // one at 2 below.
    back->setTouchPriority(Menu::kDefaultTouchPriority - 3);
    tap(100, 100);
    // A touch the front menu refuses still reaches the one behind.
    front->setTouchPriority(Menu::kDefaultTouchPriority - 10);
    // Moves the back item clear of the front one, so the front menu is asked first but has nothing
    // under the finger.
    back->getChildren()[0]->setPosition(Point(200, 200));
    tap(200, 200);

    EXPECT_EQ(events, (std::vector<std::string>{"front pressed", "back pressed", "back pressed"}));
}

// One finger at a time: the menu ignores a second began while it tracks one.
TEST_F(MenuTouchTest, ASecondBeganWhileTrackingIsRefused) {
    Scene* scene = runScene();
    MenuItem* item = boxItem("item", Point(100, 100));
    Menu* menu = Menu::createWithItems({item});
    scene->addChild(menu);
    Touch touch(0, Point(100, 100));

    // Calls the menu directly, without the dispatcher, so that the return values can be checked.
    // The refused second began must leave the first touch intact: its end still fires once.
    EXPECT_TRUE(menu->touchBegan(&touch));
    EXPECT_FALSE(menu->touchBegan(&touch));
    menu->touchEnded(&touch);
    EXPECT_EQ(events, (std::vector<std::string>{"item pressed"}));
}

TEST_F(MenuTouchTest, LeavingTheSceneMidTouchUnselects) {
    Scene* scene = runScene();
    MenuItem* item = boxItem("item", Point(100, 100));
    Menu* menu = Menu::createWithItems({item});
    scene->addChild(menu);
    press(100, 100);
    ASSERT_TRUE(item->isSelected());

    menu->removeFromParent();
    // The release comes after the menu has left the scene. The item must already be unselected by
    // then, and no press may follow.
    release(100, 100);

    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(events.empty());
}
