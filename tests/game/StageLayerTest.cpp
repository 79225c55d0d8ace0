/*
 * Checks the stage list of the menu: what a tap on a stage costs, what happens without hearts, and
 * when the page is locked. Each test prepares the saved hearts and jewels first and then opens the
 * list, taps items by their text and reads the saved values back. While a dialog is open or a
 * battle is starting, the tabs and the back button are disabled together.
 */
#include "MenuTest.h"
#include "battle/MainScene.h"
#include "data/GameModel.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetLookup.h"
#include "menu/StageLayer.h"
#include "menu/TabBtn.h"
#include "shell/GameController.h"

namespace {

class StageLayerTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        prepareData();
        markTutorialDone();
    }
    void openStages() {
        startMenu();
        menu()->swithLayer(layerStateStage, 0);
        runSeconds(0.1);
    }
    void spendAllHearts() {
        // A recovery time ahead of now keeps hearts from coming back by themselves while the test
        // runs.
        GameModel::setPPValue("RecoverTime", engine::Clock::now() + 3000);
        GameModel::setPPValue("Heart", 0);
    }
    bool tabsEnabled() {
        // The first tab stands for the whole row.
        auto* tab = dynamic_cast<TabBtn*>(
            menu()->getChildByTag(MenuScene::kTabMenuTag)->getChildren().front());
        return tab->isEnabled();
    }
    bool backEnabled() {
        auto* back = dynamic_cast<engine::Menu*>(
            page<StageLayer>()->getChildByTag(StageLayer::kBackMenuTag));
        return back->isEnabled();
    }
};

}  // namespace

TEST_F(StageLayerTest, ARefillForOneJewelFillsEveryHeart) {
    spendAllHearts();
    GameModel::setPPValue("Jewel", 1);
    openStages();
    // With no heart left, the tap opens the refill offer instead of a battle.
    ASSERT_TRUE(tapText("Stage 1 - 1"));
    EXPECT_EQ(countEffect("System_Cancel.wav"), 1);
    EXPECT_FALSE(tabsEnabled());
    EXPECT_FALSE(backEnabled()) << "the back button is switched with the list";

    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 0);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 5);
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), 0);
    // The first OK buys the refill, and this one closes the message about it. The page is unlocked
    // after the second.
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(tabsEnabled());
    EXPECT_TRUE(backEnabled());
}

TEST_F(StageLayerTest, WithoutAJewelTheRefillIsRefused) {
    // A negative balance counts as no jewel and must come through the refusal unchanged.
    for (int64_t jewels : {0, -3}) {
        spendAllHearts();
        GameModel::setPPValue("Jewel", jewels);
        openStages();
        ASSERT_TRUE(tapText("Stage 1 - 1"));
        ASSERT_TRUE(tapText("OK"));
        EXPECT_EQ(GameModel::getPPValue("Jewel"), jewels);
        EXPECT_EQ(GameModel::getPPValue("Heart"), 0);
        EXPECT_EQ(countEffect("System_Alert.wav"), 0);
        ASSERT_TRUE(tapText("OK")) << "the shortage alert";
        EXPECT_TRUE(tabsEnabled());
        // The next round opens the menu afresh, so the running scene of this one is dropped first.
        engine::Director::instance().reset();
    }
}

TEST_F(StageLayerTest, CancellingTheRefillChangesNothingAndGivesTheTabsBack) {
    spendAllHearts();
    openStages();
    ASSERT_TRUE(tapText("Stage 1 - 1"));
    ASSERT_TRUE(tapText("CANCEL"));
    EXPECT_EQ(GameModel::getPPValue("Heart"), 0);
    // The jewels were never set here, so 5 is the amount the prepared data starts with.
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 5);
    EXPECT_TRUE(tabsEnabled());
}

TEST_F(StageLayerTest, AStageStartsOnceForOneHeartAndLocksThePage) {
    openStages();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The places are looked up before the first tap, so the later taps hit the same points even
    // though the page is locked by then.
    engine::Point stage = engine::WidgetLookup::worldCentre(
        engine::WidgetLookup::menuItemWithText(scene, "Stage 1 - 2"));
    engine::Point back =
        engine::WidgetLookup::worldCentre(engine::WidgetLookup::menuItemWithText(scene, "< BACK"));
    tap(stage);
    // The heart is taken at the tap, before the battle appears. It is read again at the end, since
    // the second tap must not cost another.
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
    EXPECT_TRUE(menu()->isGameStarting());
    EXPECT_FALSE(tabsEnabled());
    EXPECT_FALSE(backEnabled());
    tap(stage);
    tap(back);
    EXPECT_EQ(menu()->getLayerState(), layerStateStage);

    runSeconds(0.6);
    auto* battle = dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
    ASSERT_NE(battle, nullptr) << "half a second after the tap";
    // Areas and stages are numbered from zero inside, so "Stage 1 - 2" is area 0 and stage 1.
    EXPECT_EQ(battle->getAreaNum(), 0);
    EXPECT_EQ(battle->getStageNum(), 1);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
    EXPECT_EQ(countEffect("System_GameStart.wav"), 1);
}

TEST_F(StageLayerTest, TheBackButtonReturnsToTheAreas) {
    openStages();
    ASSERT_TRUE(tapText("< BACK"));
    EXPECT_EQ(menu()->getLayerState(), layerStateArea);
}
