/*
 * Plays the ways a battle can end or be halted: defeat with its free or paid continue, the endless
 * mode's end, a clear with its result box, and the pause screen. The tests start a battle, force
 * the outcome by calling gameOver() or gameClear(), then answer the alerts by their captions and
 * read back jewels, gold and stage flags. Many checks concern touches, which the battle and its
 * pause button must give up together and regain together. Simulated time has to run between the
 * steps, because boxes grow in and scene changes take effect over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "BattleTest.h"
#include "MarksInView.h"
#include "NoFileWrites.h"
#include "battle/LabelOnMeter.h"
#include "battle/MainScene.h"
#include "battle/PauseLayer.h"
#include "battle/ReplayHint.h"
#include "battle/ResultLayer.h"
#include "battle/StageBar.h"
#include "data/GameModel.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WidgetLookup.h"
#include "kit/ZelkAlertView.h"
#include "menu/MenuScene.h"
#include "menu/PurchaseLayer.h"
#include "shell/LocalizedString.h"
#include "slot/SlotDrum.h"
#include "slot/SlotManager.h"
#include "slot/SlotReel.h"

namespace {

class BattleEnd : public BattleTest {
  protected:
    // With the first stage marked as won, no hint has to be closed and a defeat asks for a jewel
    // instead of offering the free retry.
    MainScene* startPastTheHints(int area, int stage) {
        prepareData();
        markFirstStageWon();
        return startBattle(area, stage);
    }

    LabelOnMeter* partyMeter() {
        return dynamic_cast<LabelOnMeter*>(battle()->getChildByTag(MainScene::kPartyMeterTag));
    }

    // The party falls, as the enemies' turn ends it.
    void defeat() {
        // Emptying the meter first gives gameOver() a fallen party, so partyWhole() can later tell
        // whether a continue refilled it.
        partyMeter()->setPoint(0.0f, false);
        battle()->gameOver();
        runSeconds(0.5);
    }

    bool partyWhole() {
        return partyMeter()->getMeterStatusNum() == partyMeter()->getMeterMaxNum();
    }

    // True only while all reels turn; a single one standing still makes it false.
    bool reelsRolling() {
        SlotDrum* drum = SlotManager::sharedInstance()->getSlotDrum();
        for (int i = 0; i < SlotDrum::kReelCount; ++i) {
            if (!drum->getReel(i)->getIsRoll())
                return false;
        }
        return true;
    }

    // Both have to be on. A false result therefore does not say which of the two is off, and some
    // tests check them one by one.
    bool battleTakesTouches() { return battle()->isTouchEnabled() && pauseButtonTakesTouches(); }

    // Returns whether the pause screen is open afterwards, so a tap that had no effect shows up as
    // false.
    bool tapPauseButton() {
        engine::Node* menu = battle()->getChildByTag(MainScene::kPauseMenuTag);
        engine::Node* item = menu->getChildByTag(MainScene::kPauseItemTag);
        tap(engine::WidgetLookup::worldCentre(item));
        runSeconds(0.2);
        return battle()->getChildByTag(MainScene::kPauseLayerTag) != nullptr;
    }

    static bool onTheMenu() { return MenuScene::running() != nullptr; }

    // Only a count of exactly 1 takes the singular; 0 reads "0 jewels. ". The space at the end
    // belongs to the expected text.
    std::string continueQuestion(int jewels) {
        return "Your party has fallen...\nUse 1 jewel to keep fighting?\nYou have " +
               std::to_string(jewels) + (jewels == 1 ? " jewel. " : " jewels. ");
    }
};

}  // namespace

TEST_F(BattleEnd, BeforeStageOneOneWasEverClearedADefeatIsRetriedForFree) {
    prepareData();
    // Read before the battle, to show that the free retry leaves the count alone.
    const int64_t jewels = GameModel::getPPValue("Jewel");
    startBattle(0, 0);
    closeHint();
    defeat();
    EXPECT_EQ(alertText(), "Don't give up! This time you can continue for free. Spin again!");
    EXPECT_FALSE(battle()->isTouchEnabled());
    EXPECT_FALSE(pauseButtonTakesTouches());
    EXPECT_EQ(lastMusic(), "BGM_Battle.mp3");

    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(partyWhole());
    EXPECT_TRUE(battleTakesTouches());
    EXPECT_EQ(GameModel::getPPValue("Jewel"), jewels);
    EXPECT_EQ(countEffect("System_Dead.wav"), 1);
    EXPECT_EQ(countEffect("System_Recover.wav"), 1);
    // A free retry must not be reported as a jewel spent.
    EXPECT_EQ(lastPlatformCall("trackLog").find("useJewel"), std::string::npos);
}

TEST_F(BattleEnd, AContinueCostsOneJewelAndRefillsTheParty) {
    prepareData();
    markFirstStageWon();
    // Exactly one jewel, so the purchase is just possible and leaves zero.
    GameModel::setPPValue("Jewel", 1);
    startBattle(0, 0);
    defeat();
    EXPECT_EQ(alertText(), continueQuestion(1));
    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 0);
    EXPECT_TRUE(partyWhole());
    EXPECT_TRUE(battleTakesTouches());
    EXPECT_EQ(lastPlatformCall("trackLog"),
              "platform Zelk/Tracker/ZelkTracker trackLog \"Event\" \"useJewel\" \"continueGame\" "
              "\"continueGame\"");
    // Gives the new turn time to start, after which all reels must be spinning again.
    runSeconds(1.5);
    EXPECT_TRUE(reelsRolling());
}

TEST_F(BattleEnd, WithoutJewelsTheContinueAsksForTheShopAndComesBackUntilGivenUp) {
    startPastTheHints(0, 0);
    GameModel::setPPValue("Jewel", 0);
    const int64_t gold = GameModel::getPPValue("Gold");
    defeat();
    // Accepting with no jewels leads to the shop question, and declining that returns to the
    // continue question, not to the menu.
    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(alertText(), "Not enough jewels.\nVisit the jewel shop?");
    ASSERT_TRUE(tapText("CANCEL"));
    EXPECT_EQ(alertText(), continueQuestion(0));
    // The first OK accepts the continue and brings up the shop question again; the second accepts
    // the shop.
    ASSERT_TRUE(tapText("OK"));
    ASSERT_TRUE(tapText("OK"));
    // The shop opens over the battle; its back button brings the question back.
    auto* shop =
        dynamic_cast<PurchaseLayer*>(battle()->getChildByTag(MainScene::kPurchaseLayerTag));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getZOrder(), MainScene::kOverlayZOrder);
    EXPECT_FALSE(battle()->isTouchEnabled());
    EXPECT_FALSE(pauseButtonTakesTouches());
    engine::Node* back =
        shop->getChildByTag(PurchaseLayer::kBackMenuTag)->getChildByTag(PurchaseLayer::kBackBtnTag);
    tap(engine::WidgetLookup::worldCentre(back));
    runSeconds(0.5);
    EXPECT_EQ(battle()->getChildByTag(MainScene::kPurchaseLayerTag), nullptr);
    // Nothing was bought, so the question comes back with the same count of zero.
    EXPECT_EQ(alertText(), continueQuestion(0));
    EXPECT_FALSE(battleTakesTouches());

    // Giving up says what is lost before the menu.
    auto* bar = dynamic_cast<StageBar*>(battle()->getChildByTag(MainScene::kStageBarTag));
    // Puts a known amount on the bar for the alert to quote. The stored gold read at the start
    // must come out unchanged, which shows that these 37 never reached it.
    bar->setGold(37);
    ASSERT_TRUE(tapText("CANCEL"));
    runSeconds(0.2);
    EXPECT_FALSE(onTheMenu());
    EXPECT_EQ(alertText(), "The battle is lost.\nThe gold found on this stage is lost: 37 G");
    ASSERT_TRUE(tapText("OK"));
    runSeconds(0.2);
    EXPECT_TRUE(onTheMenu());
    EXPECT_EQ(GameModel::getPPValue("Gold"), gold);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 0);
}

TEST_F(BattleEnd, TheEndlessModeEndsWithItsWaveCountPostedAndNoContinue) {
    MainScene* scene = startPastTheHints(MainScene::kEndlessArea, MainScene::kEndlessStage);
    // The wave set here is the score that has to turn up in the posted call.
    scene->setCurrentWave(12);
    defeat();
    EXPECT_EQ(alertText(), "The endless battle is over!\nWell fought, hero!");
    ASSERT_TRUE(tapText("OK"));
    runSeconds(0.2);
    EXPECT_EQ(lastPlatformCall("postScore"),
              "platform Zelk/GameCenter/ZelkGameCenter postScore 12 "
              "\"kavosta.leaderboard.endless\"");
    EXPECT_TRUE(onTheMenu());
}

TEST_F(BattleEnd, AClearShowsTheResultBoxWithTheTouchesOffAndItsOkReturnsToTheMenu) {
    MainScene* scene = startPastTheHints(0, 1);
    scene->gameClear();
    auto* result = dynamic_cast<ResultLayer*>(scene->getChildByTag(MainScene::kResultLayerTag));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getZOrder(), MainScene::kResultZOrder);
    EXPECT_EQ(lastMusic(), "BGM_Clear.mp3");
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(pauseButtonTakesTouches());
    // Unseen for 0.4 s, and its button takes no taps until it has grown in.
    runSeconds(0.3);
    EXPECT_EQ(result->getScaleX(), 0);
    auto* menu = dynamic_cast<engine::Menu*>(
        result->getChildByTag(ResultLayer::kBoxTag)->getChildByTag(ResultLayer::kMenuTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    // Half a second in total: past the hidden phase, but not yet at full size.
    runSeconds(0.2);
    EXPECT_FALSE(menu->isEnabled()) << "still growing";
    // At 0.8 s in total the box has its full size and the button is switched on.
    runSeconds(0.3);
    EXPECT_EQ(result->getScaleX(), 1);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(GameModel::getStageDataClearFlag(0, 1));
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(onTheMenu());
}

// A data folder that takes no write (full, or read-only): the result box still shows what
// the battle earned, says over it that the clear was not saved, announces no unlock, and
// the menu shows the gold the store holds.
TEST_F(BattleEnd, AClearTheStoreCannotWriteKeepsTheResultAndSaysItWasNotSaved) {
    MainScene* scene = startPastTheHints(0, 1);
    // Taken before the clear, as the amount the menu must still find at the end.
    const int64_t gold = GameModel::getPPValue("Gold");
    std::vector<std::string> logLines;
    // The sink refers to the local logLines, so it has to be taken out again before that vector
    // goes away.
    engine::setLogSink([&](const std::string& line) { logLines.push_back(line); });
    {
        // The inner block keeps readOnly alive for gameClear() alone; everything after it runs
        // without this object.
        NoFileWrites readOnly;
        scene->gameClear();
    }
    // Long enough for the result box to be at full size with the failure alert over it.
    runSeconds(1.7);
    engine::setLogSink(nullptr);
    auto* result = dynamic_cast<ResultLayer*>(scene->getChildByTag(MainScene::kResultLayerTag));
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isStored());
    EXPECT_EQ(result->getScaleX(), 1);
    engine::Node* box = result->getChildByTag(ResultLayer::kBoxTag);
    EXPECT_NE(labelText(box, ResultLayer::kGoldTag), "");
    EXPECT_EQ(labelText(box, ResultLayer::kUnlockTag), "");
    ZelkAlertView* alert = nullptr;
    // Keeps the first alert found among the children of the result layer.
    for (engine::Node* child : result->getChildren())
        alert = alert ? alert : dynamic_cast<ZelkAlertView*>(child);
    ASSERT_NE(alert, nullptr);
    std::string shown;
    // The first label with any text is taken as the alert's message.
    for (engine::Node* part : alert->getChildByTag(ZelkAlertView::kBoxTag)->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(part); label && shown.empty())
            shown = label->getString();
    EXPECT_EQ(shown, LocalizedString("ALERT_SAVE_FAILED", ""));
    // One line for the clear (the score file the post tries to write has its own).
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& line) {
                                return line.find("could not be saved") != std::string::npos;
                            }),
              1);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(),
                        "GameController: the clear of area 0 stage 1 could not be saved"),
              logLines.end());
    // The played stage stays uncleared and the next one stays locked, in line with the empty
    // unlock label above.
    EXPECT_FALSE(GameModel::getStageDataClearFlag(0, 1));
    EXPECT_FALSE(GameModel::getStageDataUnlockFlag(0, 2));

    // The alert and the result box each have to be confirmed. The loop ends on the menu, or as
    // soon as no OK can be tapped, so it cannot hang on a stuck screen.
    while (!onTheMenu() && tapText("OK"))
        runSeconds(0.5);
    ASSERT_TRUE(onTheMenu());
    EXPECT_EQ(GameModel::getPPValue("Gold"), gold);
}

TEST_F(BattleEnd, ThePauseScreenTakesEveryTouchUntilResumed) {
    startPastTheHints(0, 0);
    runSeconds(1.5);
    // Asserted before pausing; otherwise finding the reels rolling after the tap would say
    // nothing.
    ASSERT_TRUE(reelsRolling());
    ASSERT_TRUE(tapPauseButton());
    EXPECT_EQ(battle()->getChildByTag(MainScene::kPauseLayerTag)->getZOrder(),
              MainScene::kOverlayZOrder);
    EXPECT_FALSE(battle()->isTouchEnabled());
    EXPECT_FALSE(pauseButtonTakesTouches());
    // A tap on the reels under the pause screen stops none of them.
    const engine::Rect drum = SlotManager::sharedInstance()->getSlotDrum()->getViewRect();
    tap(engine::Point(drum.getMidX(), drum.getMidY()));
    runSeconds(0.2);
    EXPECT_TRUE(reelsRolling());
    // The one push sound comes from the pause button, so the tap on the reels added none.
    EXPECT_EQ(countEffect("System_BtnPush.wav"), 1);

    ASSERT_TRUE(tapText("Resume"));
    EXPECT_EQ(battle()->getChildByTag(MainScene::kPauseLayerTag), nullptr);
    EXPECT_TRUE(battleTakesTouches());
}

namespace {

// What can visibly change on a node while animations run. The pointer is part of the comparison,
// so a node replaced by an identical one also counts as a change.
struct NodePose {
    engine::Node* node;
    engine::Point position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    // Compares floats exactly, which suits the purpose: a frozen battle must not move by even the
    // smallest step.
    bool operator==(const NodePose&) const = default;
};

// Appends the node and then its descendants in child order, so two walks over an unchanged tree
// give lists that match entry by entry.
void collectPoses(engine::Node* node, const engine::Node* except, std::vector<NodePose>& poses) {
    // Skips the whole branch below the excepted node as well.
    if (node == except)
        return;
    poses.push_back({node, node->getPosition(), node->getScaleX(), node->getScaleY(),
                     node->getRotation(), node->getOpacity()});
    for (engine::Node* child : node->getChildren())
        collectPoses(child, except, poses);
}

}  // namespace

TEST_F(BattleEnd, PausingFreezesTheBattleAndResumingGoesOnFromWhereItStood) {
    startPastTheHints(0, 0);
    runSeconds(1.5);
    ASSERT_TRUE(reelsRolling());
    ASSERT_TRUE(tapPauseButton());
    SlotReel* reel = SlotManager::sharedInstance()->getSlotDrum()->getReel(0);
    const int index = reel->getCurerntIndex();
    // The pause screen is left out of both snapshots, since it may animate while the battle stands
    // still.
    engine::Node* pauseLayer = battle()->getChildByTag(MainScene::kPauseLayerTag);
    std::vector<NodePose> before, after;
    collectPoses(battle(), pauseLayer, before);
    runSeconds(2);
    collectPoses(battle(), pauseLayer, after);
    // Vectors of different length are unequal, so nodes added or removed during the pause fail
    // here too.
    EXPECT_TRUE(before == after);
    EXPECT_EQ(reel->getCurerntIndex(), index);

    ASSERT_TRUE(tapText("Resume"));
    runSeconds(0.2);
    EXPECT_TRUE(reelsRolling());
    // The short run matters: the reel must have moved on, but not gone all the way round to the
    // same index.
    EXPECT_NE(reel->getCurerntIndex(), index);
}

TEST_F(BattleEnd, GivingUpFromThePauseScreenStoresNothing) {
    startPastTheHints(0, 0);
    const int64_t gold = GameModel::getPPValue("Gold");
    ASSERT_TRUE(tapPauseButton());
    ASSERT_TRUE(tapText("Give Up"));
    runSeconds(0.2);
    EXPECT_TRUE(onTheMenu());
    EXPECT_EQ(GameModel::getPPValue("Gold"), gold);
    EXPECT_FALSE(GameModel::getStageDataClearFlag(0, 1));
}

TEST_F(BattleEnd, SharingFromThePauseScreenSendsTheAreaAndAScreenshot) {
    struct Case {
        int area;
        int stage;
        const char* place;
    };
    for (const Case& c :
         {Case{0, 0, "Greenwood Meadow"},
          Case{MainScene::kEndlessArea, MainScene::kEndlessStage, "ENDLESS MODE"}}) {
        // The first case prepares the data and starts normally; the other one replaces the running
        // scene and keeps the data already prepared.
        if (c.area == 0)
            startPastTheHints(c.area, c.stage);
        else
            engine::Director::instance().replaceScene(MainScene::scene(c.area, c.stage));
        runSeconds(0.2);
        // Removes the picture of the previous round, so that finding the file below proves this
        // round wrote it.
        std::filesystem::remove(dataDir() / "screenshot.jpg");
        ASSERT_TRUE(tapPauseButton()) << c.place;
        ASSERT_TRUE(tapText("Share")) << c.place;
        EXPECT_TRUE(std::filesystem::exists(dataDir() / "screenshot.jpg")) << c.place;
        const std::string tweet = lastPlatformCall("tweet");
        EXPECT_NE(tweet.find(std::string("\"I'm adventuring in ") + c.place +
                             " in Kavosta! Spin the reels and fight with me!\" "
                             "\"https://www.kavosta.invalid/Kavosta/?la=en\""),
                  std::string::npos)
            << tweet;
        // The screenshot must not leave the Director itself paused.
        EXPECT_FALSE(engine::Director::instance().isPaused());
        // The button is back, and the pause screen stays until resumed.
        EXPECT_NE(engine::WidgetLookup::menuItemWithText(battle(), "Share"), nullptr);
        EXPECT_NE(battle()->getChildByTag(MainScene::kPauseLayerTag), nullptr);
    }
}

TEST_F(BattleEnd, NothingTurnsTheTouchesBackOnUnderAHintOrAfterTheJudging) {
    prepareData();
    // The first stage has not been won here, so the battle opens with a hint.
    startBattle(0, 0);
    // The first wave's hint opened before the battle's touches were due to start.
    EXPECT_FALSE(battle()->isTouchEnabled());
    EXPECT_FALSE(pauseButtonTakesTouches());
    closeHint();
    EXPECT_TRUE(battleTakesTouches());

    // The next wave's hint comes with a new turn, which leaves both off.
    battle()->resetWave();
    runSeconds(0.5);
    EXPECT_NE(alertText(), "");
    EXPECT_FALSE(battle()->isTouchEnabled());
    EXPECT_FALSE(pauseButtonTakesTouches());
    closeHint();
    EXPECT_TRUE(battleTakesTouches());

    // The judging switches the pause button off with the battle's touches.
    setMarksInView("012", "340", "123");
    SlotManager::sharedInstance()->slotJudge();
    EXPECT_FALSE(battle()->isTouchEnabled());
    EXPECT_FALSE(pauseButtonTakesTouches());
}

TEST_F(BattleEnd, TheThirdLossInARowOnAStageSuggestsAReplayOnceUntilTheStageIsCleared) {
    const std::string hint =
        "Three defeats in a row here.\nReplay a stage you have cleared to collect gold, level up "
        "your symbols, then come back stronger!";
    // What follows the loss's own alert after giving up: "" when it goes on to the menu.
    auto loseStage = [&](int area, int stage) {
        // One whole lost battle: fall, decline the continue, confirm the loss, then confirm
        // whatever else appears. EXPECT is used throughout because ASSERT cannot leave a function
        // that returns a value.
        startBattle(area, stage);
        defeat();
        EXPECT_TRUE(tapText("CANCEL"));
        runSeconds(0.2);
        // Finding the text at position 0 tests only the beginning, as the gold amount that follows
        // can differ.
        EXPECT_EQ(alertText().rfind("The battle is lost.", 0), 0u);
        EXPECT_TRUE(tapText("OK"));
        runSeconds(0.2);
        // Has to be read before the next OK, which closes the alert.
        const std::string shown = onTheMenu() ? "" : alertText();
        if (!shown.empty()) {
            EXPECT_TRUE(tapText("OK"));
            runSeconds(0.2);
        }
        EXPECT_TRUE(onTheMenu());
        return shown;
    };
    prepareData();
    markFirstStageWon();
    EXPECT_EQ(loseStage(0, 2), "");
    EXPECT_EQ(loseStage(0, 2), "");
    // Losses elsewhere count for their own stage.
    EXPECT_EQ(loseStage(0, 1), "");
    // The third loss on this stage, although a loss on another stage came in between.
    EXPECT_EQ(loseStage(0, 2), hint);
    // The fourth loss in a row stays silent, because the hint has been given once for this run of
    // defeats.
    EXPECT_EQ(loseStage(0, 2), "");

    // A clear starts the count again, and the suggestion may come once more.
    startBattle(0, 2)->gameClear();
    runSeconds(0.2);
    // The clear resets the cleared stage alone; the single loss on stage 1 is still counted.
    EXPECT_EQ(ReplayHint::defeats(0, 2), 0);
    EXPECT_EQ(ReplayHint::defeats(0, 1), 1);
    EXPECT_EQ(loseStage(0, 2), "");
    EXPECT_EQ(loseStage(0, 2), "");
    // The third loss since the clear, so the full count of three was needed again.
    EXPECT_EQ(loseStage(0, 2), hint);

    // A continue bought is no lost battle, and the endless mode never counts.
    startBattle(0, 3);
    defeat();
    // Accepts the continue, so the battle goes on and the count for this stage stays at zero.
    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(ReplayHint::defeats(0, 3), 0);
    startBattle(MainScene::kEndlessArea, MainScene::kEndlessStage);
    defeat();
    // Confirms the end of the endless battle, which offers no continue to decline.
    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(ReplayHint::defeats(MainScene::kEndlessArea, MainScene::kEndlessStage), 0);
}
