/*
 * Opens the area list from the menu and works it by finger: taps that open an area, drags that
 * scroll, and the endless button that joins the list after the last area is cleared. Each test
 * sets its flags before opening the page, because the list is checked as it stands once opened.
 * Positions are looked up in world coordinates just before each touch, since scrolling moves the
 * buttons.
 */
#include <string>
#include <vector>

#include "MenuTest.h"
#include "battle/MainScene.h"
#include "data/GameModel.h"
#include "engine/ui/WidgetLookup.h"
#include "menu/AreaBtn.h"
#include "menu/AreaLayer.h"
#include "menu/MenuEx.h"
#include "menu/StageLayer.h"
#include "shell/GameController.h"
#include "slot/SlotMark.h"

namespace {

class AreaLayerTest : public MenuTest {
  protected:
    // Also used to come back from another page or to open the list anew after a flag has changed.
    void openAreas() {
        menu()->swithLayer(layerStateArea, 0);
        runSeconds(0.1);
    }
    // Unlocks areas 0 to count - 1, one list button each.
    void unlockAreas(int count) {
        for (int area = 0; area < count; ++area)
            GameModel::setAreaDataUnlockFlag(area, true);
    }
    // Needs the area page open with area 0 unlocked, otherwise there is no button to measure.
    engine::Point firstAreaCentre() {
        engine::Node* button = nullptr;
        for (engine::Node* child : page<AreaLayer>()->getListMenu()->getChildren())
            if (auto* area = dynamic_cast<AreaBtn*>(child); area && area->getAreaNum() == 0)
                button = area;
        return engine::WidgetLookup::worldCentre(button);
    }
};

}  // namespace

// A finger that moves 10 points or more scrolls the list; one that stays closer presses.
TEST_F(AreaLayerTest, OnlyATapThatStaysWithinTenPointsOpensTheArea) {
    prepareData();
    markTutorialDone();
    unlockAreas(4);
    startMenu();
    struct Case {
        float dy;
        bool opens;
    };
    // The limit itself counts as scrolling: 10 stays on the list, 9.5 still opens. The opening
    // cases come last, so the stage page is there for the checks after the loop.
    for (Case c : {Case{10, false}, Case{-12, false}, Case{9.5f, true}, Case{0, true}}) {
        // Every round starts from a freshly opened list, whatever page and scroll position the
        // previous one left.
        openAreas();
        engine::Point start = firstAreaCentre();
        drag(start, engine::Point(start.x, start.y + c.dy), 6);
        runSeconds(0.3);
        EXPECT_EQ(menu()->getLayerState(), c.opens ? layerStateStage : layerStateArea) << c.dy;
    }
    ASSERT_NE(page<StageLayer>(), nullptr);
    EXPECT_EQ(page<StageLayer>()->getAreaNum(), 0);
}

TEST_F(AreaLayerTest, TheListShowsItsTopAndScrollsDownToTheFirstArea) {
    prepareData();
    markTutorialDone();
    unlockAreas(6);
    startMenu();
    openAreas();
    AreaLayer* areas = page<AreaLayer>();
    ASSERT_EQ(areas->getListMenu()->getChildren().size(), 6u);
    engine::Point bottom = firstAreaCentre();
    EXPECT_LT(bottom.y, 100) << "area 1 starts below the view, the newest area is on top";
    // Dragging upwards by 200 points pulls the lower end of the list into view.
    drag(engine::Point(160, 200), engine::Point(160, 400), 20);
    runSeconds(0.5);
    EXPECT_GT(firstAreaCentre().y, 100);
    EXPECT_TRUE(tapText("Stage1. Greenwood Meadow"));
    EXPECT_EQ(menu()->getLayerState(), layerStateStage);
}

TEST_F(AreaLayerTest, TheEndlessButtonComesOnlyAfterTheLastAreaIsCleared) {
    prepareData();
    markTutorialDone();
    unlockAreas(20);
    startMenu();
    openAreas();
    EXPECT_EQ(page<AreaLayer>()->getListMenu()->getChildByTag(AreaLayer::kEndlessTag), nullptr);

    GameModel::setAreaDataClearFlag(AreaLayer::kLastArea, true);
    openAreas();
    // The list is fetched again after the page was reopened, rather than kept from before.
    MenuEx* list = page<AreaLayer>()->getListMenu();
    engine::Node* endless = list->getChildByTag(AreaLayer::kEndlessTag);
    ASSERT_NE(endless, nullptr);
    float height = endless->getContentSize().height;
    // The endless button sits on top of the 20 area buttons: with a height of 60 its centre would
    // be at 20 * 60 + 30 = 1230.
    EXPECT_FLOAT_EQ(endless->getPositionY(), 20 * height + height / 2);
    EXPECT_EQ(list->getChildren().size(), 21u);

    int sevens = 0;
    for (engine::Node* child : endless->getChildren())
        if (auto* mark = dynamic_cast<SlotMark*>(child);
            mark && mark->getMarkNum() == slotMarkSeven)
            ++sevens;
    EXPECT_EQ(sevens, 3);

    ASSERT_TRUE(tapText("ENDLESS MODE"));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
    auto* battle = dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->getIsEndless());
}
