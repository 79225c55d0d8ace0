#include "MenuTouchFixture.h"
#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// A list of buttons the way the game builds one: the scroll view registers ahead of
// every menu and swallows, hands a touch's start to the menu inside it, and lets the
// menu fire only when the finger lifted within 10 points of where it landed.
class PassingScrollView : public ScrollView {
  public:
    static constexpr int kPriority = -999;

    static PassingScrollView* create(const Size& viewSize) {
        auto* view = new PassingScrollView();
        return finishCreate(view, view->initWithViewSize(viewSize));
    }
    void setMenu(Menu* menu) { menu_ = menu; }

    void registerTouchHandler() override {
        Director::instance().getTouchDispatcher()->addTargetedHandler(this, kPriority, true);
    }
    bool touchBegan(Touch* touch) override {
        start_ = touch->getLocation();
        menuClaimed_ = getViewRect().containsPoint(start_) && menu_->touchBegan(touch);
        return ScrollView::touchBegan(touch);
    }
    void touchEnded(Touch* touch) override {
        if (menuClaimed_) {
            if (touch->getLocation().distance(start_) < 10)
                menu_->touchEnded(touch);
            else
                menu_->touchCancelled(touch);
        }
        menuClaimed_ = false;
        ScrollView::touchEnded(touch);
    }

  private:
    PassingScrollView() = default;

    Menu* menu_ = nullptr;
    Point start_;
    bool menuClaimed_ = false;
};

class ViewRectMenu : public Menu {
  public:
    static ViewRectMenu* create(const Rect& viewRect) {
        auto* menu = new ViewRectMenu();
        menu->viewRect_ = viewRect;
        return finishCreate(menu, menu->init());
    }
    bool touchBegan(Touch* touch) override {
        return viewRect_.containsPoint(touch->getLocation()) && Menu::touchBegan(touch);
    }

  private:
    ViewRectMenu() = default;
    Rect viewRect_;
};

// A vertical list 320 x 200 at (0, 100) whose content is 600 high, scrolled to its top.
class ScrollViewTouchTest : public MenuTouchTest {
  protected:
    void SetUp() override {
        MenuTouchTest::SetUp();
        scene = runScene();
        scene->addChild(RecordingLayer::create(&events, 0, true));
        list = PassingScrollView::create(Size(320, 200));
        list->setPosition(Point(0, 100));
        list->setDirection(ScrollViewDirection::Vertical);
        list->setContentSize(Size(320, 600));
        list->setContentOffset(Point(0, 200 - 600));
        menu = Menu::create();
        list->addChild(menu);
        list->setMenu(menu);
        // The top button shows at y 250 in the scene; the bottom one is scrolled out of view.
        menu->addChild(boxItem("top", Point(160, 550)));
        menu->addChild(boxItem("bottom", Point(160, 25)));
        scene->addChild(list);
    }

    Scene* scene = nullptr;
    PassingScrollView* list = nullptr;
    Menu* menu = nullptr;
};

}  // namespace

TEST_F(ScrollViewTouchTest, ATapPassesThroughToTheButtonUnderIt) {
    tap(160, 250);
    EXPECT_EQ(events, (std::vector<std::string>{"top pressed"}));
    EXPECT_EQ(list->getContentOffset(), Point(0, -400));
}

TEST_F(ScrollViewTouchTest, AShortWobbleStillCountsAsATap) {
    drag(Point(160, 250), Point(163, 244));
    EXPECT_EQ(events, (std::vector<std::string>{"top pressed"}));
}

TEST_F(ScrollViewTouchTest, ADragFromAButtonScrollsAndDoesNotPressIt) {
    drag(Point(160, 250), Point(160, 290));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(list->getContentOffset(), Point(0, -360));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

// The game's list menu refuses what lies outside the view, so a button half scrolled
// out of sight answers only on its visible half.
TEST_F(ScrollViewTouchTest, AMenuCanRefuseTouchesOutsideTheView) {
    menu->removeFromParent();
    menu = ViewRectMenu::create(list->getViewRect());
    list->addChild(menu);
    list->setMenu(menu);
    menu->addChild(boxItem("straddling", Point(160, 400)));

    tap(160, 90);
    tap(160, 110);

    EXPECT_EQ(events,
              (std::vector<std::string>{"layer began", "layer ended", "straddling pressed"}));
}

TEST_F(ScrollViewTouchTest, TouchesOutsideTheViewGoToWhatIsBehind) {
    tap(160, 50);
    tap(160, 350);
    EXPECT_EQ(events, (std::vector<std::string>{"layer began", "layer ended", "layer began",
                                                "layer ended"}));
}

// At -999 the list comes before a menu of the default priority lying over it.
TEST_F(ScrollViewTouchTest, TheListComesBeforeAMenuAtDefaultPriority) {
    scene->addChild(Menu::createWithItems({boxItem("overlay", Point(160, 250))}));
    tap(160, 250);
    EXPECT_EQ(events, (std::vector<std::string>{"top pressed"}));
}

TEST_F(ScrollViewTouchTest, DirectionLimitsTheDrag) {
    drag(Point(160, 250), Point(100, 200));
    EXPECT_EQ(list->getContentOffset(), Point(0, -450));

    list->setDirection(ScrollViewDirection::Horizontal);
    list->setContentSize(Size(900, 200));
    list->setContentOffset(Point(-100, 0));
    drag(Point(160, 250), Point(100, 200));
    EXPECT_EQ(list->getContentOffset(), Point(-160, 0));
}

TEST_F(ScrollViewTouchTest, ADragPastTheEndSettlesBackInsideTheBounds) {
    // At the top of the list already: pulling down overshoots, then springs back.
    drag(Point(160, 230), Point(160, 150));
    EXPECT_EQ(list->getContentOffset(), Point(0, -480));
    runFrames(1);
    EXPECT_GT(list->getContentOffset().y, -480);
    EXPECT_LT(list->getContentOffset().y, -400);
    runFrames(static_cast<int>(ScrollView::kSettleDuration * 60) + 1);
    EXPECT_EQ(list->getContentOffset(), Point(0, -400));

    // Past the bottom of the list it springs back to show the last rows.
    list->setContentOffset(Point(0, -100));
    drag(Point(160, 120), Point(160, 290));
    runFrames(20);
    EXPECT_EQ(list->getContentOffset(), Point(0, 0));

    // Inside the bounds it stays where the finger left it.
    drag(Point(160, 250), Point(160, 200));
    runFrames(20);
    EXPECT_EQ(list->getContentOffset(), Point(0, -50));
}

TEST_F(ScrollViewTouchTest, WithoutBounceTheDragStopsAtTheBounds) {
    list->setBounceable(false);
    drag(Point(160, 230), Point(160, 150));
    EXPECT_EQ(list->getContentOffset(), Point(0, -400));
}

TEST_F(ScrollViewTouchTest, ContentOffsetWithAndWithoutAnimation) {
    list->setContentOffset(Point(0, -100));
    EXPECT_EQ(list->getContentOffset(), Point(0, -100));

    list->setContentOffset(Point(0, -300), true);
    EXPECT_EQ(list->getContentOffset(), Point(0, -100));
    runFrames(4);
    const float midway = list->getContentOffset().y;
    EXPECT_LT(midway, -100);
    EXPECT_GT(midway, -300);
    runFrames(6);
    EXPECT_EQ(list->getContentOffset(), Point(0, -300));

    // A touch stops an animation in progress where it is.
    list->setContentOffset(Point(0, -100), true);
    runFrames(3);
    press(160, 200);
    const Point caught = list->getContentOffset();
    runFrames(10);
    EXPECT_EQ(list->getContentOffset(), caught);
    release(160, 200);
}

TEST_F(EngineTest, ViewRectIsInWorldCoordinates) {
    Scene* scene = runScene();
    Node* holder = Node::create();
    holder->setPosition(Point(20, 30));
    holder->setScale(0.5f);
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setPosition(Point(40, 60));
    holder->addChild(view);
    scene->addChild(holder);

    EXPECT_EQ(view->getViewRect(), Rect(40, 60, 100, 50));
}

TEST_F(EngineTest, ShortContentRestsAtTheTopOrLeftOfTheView) {
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setContentSize(Size(150, 40));
    EXPECT_EQ(view->minContainerOffset(), Point(0, 60));
    EXPECT_EQ(view->maxContainerOffset(), Point(0, 60));
    view->setContentSize(Size(500, 300));
    EXPECT_EQ(view->minContainerOffset(), Point(-300, -200));
    EXPECT_EQ(view->maxContainerOffset(), Point(0, 0));
}
