/*
 * Drives the menu scene from launch to battle start and checks which page is open, which tabs are
 * usable and what is stored. A test without prepared data gets the first-start tutorial; the
 * others call prepareData and markTutorialDone before startMenu, because the menu picks its first
 * page from the stored state it finds. The helpers find tabs, arrows and alerts by class among a
 * node's direct children, and one test compares drawn pixels, which needs a frame to run after
 * each change.
 */
#include "MenuTest.h"
#include "battle/Arrow.h"
#include "battle/MainScene.h"
#include "data/GameModel.h"
#include "engine/core/Clock.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/ui/Menu.h"
#include "kit/ZelkAlertView.h"
#include "menu/AreaLayer.h"
#include "menu/PlayerStateBox.h"
#include "menu/SlotLayer.h"
#include "menu/StageLayer.h"
#include "menu/TabBtn.h"
#include "shell/GameController.h"

namespace {

class MenuSceneTest : public MenuTest {
  protected:
    // Finds a tab by the index it reports and not by its place among the children. The result is
    // null when no tab has that index, and the tests use it unchecked, so they rely on the bar
    // holding each index below kTabCount.
    TabBtn* tab(tabBtnIndex index) {
        for (engine::Node* child : menu()->getChildByTag(MenuScene::kTabMenuTag)->getChildren())
            if (auto* button = dynamic_cast<TabBtn*>(child);
                button && button->getTabBtnIndex() == index)
                return button;
        return nullptr;
    }
    void tapTab(tabBtnIndex index) {
        // Tabs are 64 points wide and are tapped in the middle: index 2 is hit at x = 160.
        tap(engine::Point(index * 64 + 32, 75));
        runSeconds(0.1);
    }
    // The arrow shares its tag with the page's list, so it is looked for by its class.
    static bool hasArrow(engine::Node* page) {
        for (engine::Node* child : page->getChildren())
            if (dynamic_cast<Arrow*>(child) && child->getTag() == AreaLayer::kArrowTag)
                return true;
        return false;
    }
    // The summed colour of the tab's pixels in the last frame drawn.
    long tabBrightness(int index) {
        // A tab is 128 pixels wide here against 64 points in tapTab, so two pixels make a point.
        // The rows 936 to 1035 are the band from 100 down to 50 points above the bottom edge, with
        // the tap height of 75 in its middle.
        long sum = 0;
        for (int y = 1136 - 200; y < 1136 - 100; ++y)
            for (int x = index * 128; x < (index + 1) * 128; ++x) {
                engine::Color4B pixel = backend().pixelAt(x, y);
                sum += pixel.r + pixel.g + pixel.b;
            }
        return sum;
    }
    // Looks at direct children only, so the page that owns the alert has to be passed, not the
    // scene above it.
    bool alertShown(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (dynamic_cast<ZelkAlertView*>(child))
                return true;
        return false;
    }
};

}  // namespace

TEST_F(MenuSceneTest, AFirstStartOpensTheAreaListAndTheTutorial) {
    // Cleared before the launch, so that the loop below sees only what this start asked for.
    engine::PlatformBridge::instance().clearCallLog();
    startMenu();
    EXPECT_EQ(menu()->getLayerState(), layerStateArea);
    for (const engine::PlatformCall& call : engine::PlatformBridge::instance().getCallLog())
        EXPECT_NE(call.method, "showInterstitial") << "no advertisement over the welcome";
    ASSERT_NE(page<AreaLayer>(), nullptr);
    // No stored state was prepared, so these two unlocks must have been made by the start itself.
    EXPECT_TRUE(GameModel::getAreaDataUnlockFlag(0));
    EXPECT_TRUE(GameModel::getStageDataUnlockFlag(0, 0));
    EXPECT_TRUE(alertShown(page<AreaLayer>()));

    ASSERT_TRUE(tapText("OK"));
    EXPECT_FALSE(alertShown(page<AreaLayer>()));
    EXPECT_FALSE(tab(tabBtnIndexSlot)->isEnabled()) << "only the list leads on";
    EXPECT_TRUE(hasArrow(page<AreaLayer>())) << "pointing at the first area";

    ASSERT_TRUE(tapText("Stage1. Greenwood Meadow"));
    ASSERT_NE(page<StageLayer>(), nullptr);
    EXPECT_TRUE(hasArrow(page<StageLayer>())) << "pointing at stage 1-1";
    ASSERT_TRUE(tapText("Stage 1 - 1"));
    runSeconds(0.1);
    auto* battle = dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getAreaNum(), 0);
    EXPECT_EQ(battle->getStageNum(), 0);
    // Entering the battle costs one heart, from five to four.
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
}

TEST_F(MenuSceneTest, LaterVisitsOpenOnTheSlotPageAndTheTabsSwitchPages) {
    prepareData();
    markTutorialDone();
    startMenu();
    EXPECT_EQ(menu()->getLayerState(), layerStateSlot);
    EXPECT_NE(page<SlotLayer>(), nullptr);
    const std::pair<tabBtnIndex, layerState> tabs[] = {
        {tabBtnIndexArea, layerStateArea},
        {tabBtnIndexParty, layerStateCharacter},
        {tabBtnIndexSetting, layerStateSetting},
        {tabBtnIndexSlot, layerStateSlot},
    };
    // The slot page is already open at the start, so its tab comes last: each of the four taps
    // then changes the page, and four button sounds are expected.
    for (auto [index, state] : tabs) {
        tapTab(index);
        EXPECT_EQ(menu()->getLayerState(), state) << index;
    }
    EXPECT_EQ(countEffect("System_BtnPush.wav"), 4);
}

TEST_F(MenuSceneTest, WithoutHeartsAStartIsRefusedAndNothingChanges) {
    prepareData();
    markTutorialDone();
    // The next recovery lies ahead of the clock, so the heart count stays at 0 while the menu
    // runs.
    GameModel::setPPValue("RecoverTime", engine::Clock::now() + 3000);
    GameModel::setPPValue("Heart", 0);
    startMenu();
    EXPECT_FALSE(menu()->gameStart());
    EXPECT_EQ(countEffect("System_GameStart.wav"), 0);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 0);
    // This reads the clock again, so it holds only while the clock still gives the value used when
    // the time was stored.
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), engine::Clock::now() + 3000);
    EXPECT_TRUE(tab(tabBtnIndexArea)->isEnabled());
    EXPECT_FALSE(menu()->isGameStarting());
}

TEST_F(MenuSceneTest, AnAcceptedStartIsTakenOnceAndLocksTheTabs) {
    prepareData();
    markTutorialDone();
    startMenu();
    ASSERT_TRUE(menu()->gameStart());
    EXPECT_EQ(countEffect("System_GameStart.wav"), 1);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
    EXPECT_FALSE(menu()->gameStart()) << "a second tap cannot spend a second heart";
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
    // Enabling the buttons after an accepted start must have no effect; the tabs stay locked while
    // the game is starting.
    menu()->setBtnEnebled(true);
    for (int index = 0; index < TabBtn::kTabCount; ++index)
        EXPECT_FALSE(tab(static_cast<tabBtnIndex>(index))->isEnabled()) << index;
}

TEST_F(MenuSceneTest, TheFiftiethTouchOnTheBoxChangesTheHeroColour) {
    prepareData();
    markTutorialDone();
    GameModel::setPPValue("PlayerColor", 5);
    startMenu();
    // Runs from 1 to one below the limit, which makes 49 touches on the box. The colour may not
    // change before the fiftieth, which also sets the counter back to 0.
    for (int touch = 1; touch < MenuScene::kTouchesPerColor; ++touch)
        tap(engine::Point(100, 540));
    EXPECT_EQ(menu()->getTouchCnt(), 49);
    EXPECT_EQ(GameModel::getPPValue("PlayerColor"), 5);
    tap(engine::Point(160, 150));
    EXPECT_EQ(menu()->getTouchCnt(), 49) << "touches elsewhere do not count";
    tap(engine::Point(100, 540));
    EXPECT_EQ(GameModel::getPPValue("PlayerColor"), 0) << "after colour 5 comes 0";
    EXPECT_EQ(menu()->getTouchCnt(), 0);
}

TEST_F(MenuSceneTest, ThePartyTutorialLeavesOnlyThePartyTab) {
    prepareData();
    markTutorialDone();
    startMenu();
    menu()->tutorialPartyBtnEnabled(false);
    for (int index = 0; index < TabBtn::kTabCount; ++index)
        EXPECT_EQ(tab(static_cast<tabBtnIndex>(index))->isEnabled(), index == tabBtnIndexParty)
            << index;
}

// A locked tab must read as locked next to a usable one, on the bar's dark ground too.
TEST_F(MenuSceneTest, LockedTabsAreDrawnClearlyDarker) {
    prepareData();
    markTutorialDone();
    startMenu();
    // Each tab is later compared with its own earlier brightness, so differences between the tab
    // pictures do not matter.
    long enabled[TabBtn::kTabCount];
    for (int index = 0; index < TabBtn::kTabCount; ++index)
        enabled[index] = tabBrightness(index);
    menu()->tutorialPartyBtnEnabled(false);
    // The pixels come from the last frame drawn, so frames must run before the new state can be
    // measured.
    runSeconds(0.1);
    for (int index = 0; index < TabBtn::kTabCount; ++index) {
        // The party tab stays enabled and must not change at all. A locked tab must fall below 40
        // percent: one that summed to 1,000,000 has to come out under 400,000.
        if (index == tabBtnIndexParty)
            EXPECT_EQ(tabBrightness(index), enabled[index]);
        else
            EXPECT_LT(tabBrightness(index), enabled[index] * 4 / 10) << index;
    }
    menu()->setBtnEnebled(true);
    runSeconds(0.1);
    for (int index = 0; index < TabBtn::kTabCount; ++index)
        EXPECT_EQ(tabBrightness(index), enabled[index]) << index;
}
