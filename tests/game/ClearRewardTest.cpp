/*
 * Checks what a won stage stores and what the result box shows of it. ClearReward::store writes
 * the gold, experience, levels, flags and jewels and reports what is new. ResultLayer::create
 * stores the clear as well, so creating it twice for one stage makes a first clear and a repeat.
 * Areas and stages count from 0, while the case names count from 1. The last test kills a process
 * at one database write after another to show that a clear is stored whole or not at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "DatabaseFiles.h"
#include "battle/ClearReward.h"
#include "battle/MainScene.h"
#include "battle/ResultLayer.h"
#include "data/GameModel.h"
#include "shell/GameController.h"
#include "support/WriteKillTrial.h"

namespace {

class ClearRewardTest : public BattleTest {
  protected:
    // The base set-up has to come first; the data is then ready for tests that call store without
    // starting a menu or battle.
    void SetUp() override {
        BattleTest::SetUp();
        prepareData();
    }
};

}  // namespace

TEST_F(ClearRewardTest, EachClearUnlocksWhatComesNextOnceAndAnAreasFirstClearPaysAJewel) {
    struct Case {
        const char* name;
        int area;
        int stage;
        // How often the stage is cleared in a row. The flags expected below are those of the last
        // clear, but the jewels are the sum over all of them: two clears of area 8's stage 4 pay 1
        // + 0 and end with areaUnlocked false.
        int clears;
        bool stageUnlocked;
        bool areaUnlocked;
        int jewels;
    };
    // The cases share one store and run in order: the last one is a repeat only because the one
    // before it cleared the same stage. The last area reports areaUnlocked on its first clear
    // although no area follows it.
    const Case cases[] = {
        {"stage 3 of area 6 opens", 5, 2, 1, true, false, 0},
        {"a repeat clear of a stage opens nothing", 7, 2, 2, false, false, 0},
        {"area 6's last stage opens area 7", 5, 4, 1, false, true, 1},
        {"a repeat clear of an area's last stage pays no second jewel", 8, 4, 2, false, false, 1},
        {"the last area's first clear pays a jewel", 19, 4, 1, false, true, 1},
        {"and its repeat clear none", 19, 4, 1, false, false, 0},
    };
    for (const Case& c : cases) {
        const int64_t jewels = GameModel::getPPValue("Jewel");
        ClearReward reward;
        for (int i = 0; i < c.clears; ++i)
            reward = ClearReward::store(c.area, c.stage, 0);
        EXPECT_TRUE(reward.stored) << c.name;
        EXPECT_EQ(reward.stageUnlocked, c.stageUnlocked) << c.name;
        EXPECT_EQ(reward.areaUnlocked, c.areaUnlocked) << c.name;
        EXPECT_EQ(GameModel::getPPValue("Jewel") - jewels, c.jewels) << c.name;
        EXPECT_TRUE(GameModel::getStageDataClearFlag(c.area, c.stage)) << c.name;
        // A stage inside an area opens the next stage. An area's last stage clears the area and
        // opens the next one with its stage 0. The last area has nothing to open, so only its
        // clear flag is checked.
        if (c.stage < MainScene::kLastStage) {
            EXPECT_TRUE(GameModel::getStageDataUnlockFlag(c.area, c.stage + 1)) << c.name;
        } else if (c.area < MainScene::kLastArea) {
            EXPECT_TRUE(GameModel::getAreaDataClearFlag(c.area)) << c.name;
            EXPECT_TRUE(GameModel::getAreaDataUnlockFlag(c.area + 1)) << c.name;
            EXPECT_TRUE(GameModel::getStageDataUnlockFlag(c.area + 1, 0)) << c.name;
        } else {
            EXPECT_TRUE(GameModel::getAreaDataClearFlag(c.area)) << c.name;
        }
    }
}

TEST_F(ClearRewardTest, GoldAndExperienceAddUpAndOneResultCanRaiseTwoLevels) {
    GameController* game = GameController::sharedInstance();
    // The thresholds of levels 1 and 2, which a player at level 0 passes one after the other.
    const int64_t firstTwo = game->pointNextLevelExp(1) + game->pointNextLevelExp(2);
    // Five points above both thresholds: each level-up takes its threshold away, and 5 remain as
    // the experience towards level 3.
    execSql("UPDATE StageData SET exp = " + std::to_string(firstTwo + 5) +
            " WHERE area = 2 AND stage = 1");
    const int64_t gold = GameModel::getPPValue("Gold");
    const ClearReward reward = ClearReward::store(2, 1, 345);
    EXPECT_EQ(GameModel::getPPValue("Gold"), gold + 345);
    EXPECT_EQ(reward.exp, firstTwo + 5);
    // A single flag stands for both levels; how many were gained shows only in the stored level.
    EXPECT_TRUE(reward.levelUp);
    EXPECT_EQ(GameModel::getPPValue("Level"), 2);
    EXPECT_EQ(GameModel::getPPValue("Exp"), 5);
}

TEST_F(ClearRewardTest, TheExperienceBonusIsAppliedInSinglePrecision) {
    // The second argument is a percentage: 100 points at 110 give 110.
    EXPECT_EQ(ClearReward::bonusExp(100, 110), 110);
    EXPECT_EQ(ClearReward::bonusExp(100, 100), 100);
    // 16777217 is not a float: it reads as 16777216.
    EXPECT_EQ(ClearReward::bonusExp(16777217, 100), 16777216);

    // Five levels of companion 0 at 2 percent each make 110 percent, so the stage's 100 points are
    // paid as 110.
    GameModel::setPartyLevel(0, 5);
    execSql("UPDATE StageData SET exp = 100 WHERE area = 3 AND stage = 0");
    EXPECT_EQ(ClearReward::store(3, 0, 0).exp, 110);
}

TEST_F(ClearRewardTest, ALevelWhoseThresholdIsNotPositiveEndsTheLevelUps) {
    // A negative level has no threshold (0) and a far-grown one saturates; in 32 bits both
    // would level up for ever.
    for (int64_t level : {int64_t{-3}, int64_t{1} << 40}) {
        // The second value is 1099511627776, far beyond 32 bits, so the level must be read and
        // kept in 64 bits.
        GameModel::setPPValue("Level", level);
        GameModel::setPPValue("Exp", 0);
        const ClearReward reward = ClearReward::store(0, 0, 0);
        EXPECT_FALSE(reward.levelUp) << level;
        EXPECT_EQ(GameModel::getPPValue("Level"), level);
        // No threshold was taken off, so the whole reward stays as experience.
        EXPECT_EQ(GameModel::getPPValue("Exp"), reward.exp) << level;
    }
}

TEST_F(ClearRewardTest, TheResultBoxShowsTheRewardsAndAsksForAnAdOnlyWhenNothingIsNew) {
    markFirstStageWon();
    // Far from the next level, so only the unlock is new.
    GameModel::setPPValue("Level", 10);
    MainScene* scene = startBattle(0, 0);
    // Area 0, stage 1 and 77 gold. This call already stores the first clear, which makes the next
    // create a repeat.
    ResultLayer* first = ResultLayer::create(0, 1, 77);
    ASSERT_NE(first, nullptr);
    // The layer starts with no width; nothing has run on it yet.
    EXPECT_EQ(first->getScaleX(), 0);
    EXPECT_EQ(labelText(first->getChildByTag(ResultLayer::kBoxTag), ResultLayer::kGoldTag), "77");
    EXPECT_EQ(labelText(first->getChildByTag(ResultLayer::kBoxTag), ResultLayer::kUnlockTag),
              "A new stage is open!");
    // The unlock is news, so no ad was asked for.
    EXPECT_EQ(platformCalls("showAstForiPhoneAtHeight"), 0);
    EXPECT_NE(lastPlatformCall("postScore").find("\"kavosta.leaderboard.level\""),
              std::string::npos);

    ResultLayer* repeat = ResultLayer::create(0, 1, 0);
    engine::Node* box = repeat->getChildByTag(ResultLayer::kBoxTag);
    EXPECT_EQ(labelText(box, ResultLayer::kUnlockTag), "");
    EXPECT_EQ(box->getChildByTag(ResultLayer::kLevelUpTag), nullptr);
    // The ad is requested while the layer is being created, before it is added to a scene.
    ASSERT_EQ(platformCalls("showAstForiPhoneAtHeight"), 1);
    // The call log is text, so the number is turned into text before it is compared: a box 200
    // high gives "110".
    std::ostringstream height;
    height << box->getContentSize().height * 0.55f;
    EXPECT_NE(lastPlatformCall("showAstForiPhoneAtHeight")
                  .find("showAstForiPhoneAtHeight " + height.str() + " " + height.str() + " 0"),
              std::string::npos)
        << lastPlatformCall("showAstForiPhoneAtHeight");

    // Leaving hides the ad again.
    scene->addChild(repeat);
    // Showing and hiding go through the same platform method, so the count rises to 2, this time
    // with heights of 0 and a last argument of 1.
    scene->removeChild(repeat, true);
    EXPECT_EQ(platformCalls("showAstForiPhoneAtHeight"), 2);
    EXPECT_NE(lastPlatformCall("showAstForiPhoneAtHeight").find("showAstForiPhoneAtHeight 0 0 1"),
              std::string::npos);
}

TEST_F(ClearRewardTest, TwoLevelUpsShowTheLevelUpOnce) {
    GameController* game = GameController::sharedInstance();
    // Exactly the two thresholds: reaching a threshold is enough, so both levels are gained with
    // nothing left over.
    execSql("UPDATE StageData SET exp = " +
            std::to_string(game->pointNextLevelExp(1) + game->pointNextLevelExp(2)) +
            " WHERE area = 0 AND stage = 0");
    ResultLayer* result = ResultLayer::create(0, 0, 0);
    engine::Node* box = result->getChildByTag(ResultLayer::kBoxTag);
    EXPECT_EQ(labelText(box, ResultLayer::kLevelUpTag), "LEVEL UP!");
    // Looking a child up by tag would not reveal a second one, so the children are counted.
    int shown = 0;
    for (engine::Node* child : box->getChildren())
        shown += child->getTag() == ResultLayer::kLevelUpTag ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(GameModel::getPPValue("Level"), 2);
}

// A process killed at any write of a clear leaves the store as before the clear or with
// the whole clear: the first clear of area 1's last stage, which writes the most.
TEST_F(ClearRewardTest, AProcessKilledDuringTheClearLeavesAllOrNothing) {
    namespace fs = std::filesystem;
    const fs::path before = dataDir() / "before.db";
    // Taken once, before any clear, so that each trial below can start from the same store.
    copyDatabase(dataDir() / "new.db", before);
    // The order of these values is the order in which the expected result below lists them.
    auto state = [] {
        return std::vector<int64_t>{
            GameModel::getPPValue("Gold"),          GameModel::getPPValue("Exp"),
            GameModel::getPPValue("Jewel"),         GameModel::getStageDataClearFlag(0, 4),
            GameModel::getAreaDataClearFlag(0),     GameModel::getAreaDataUnlockFlag(1),
            GameModel::getStageDataUnlockFlag(1, 0)};
    };
    const std::vector<int64_t> nothing = state();
    // The stage's experience may pass the level's threshold: then it starts the next level.
    const int64_t gained = nothing[1] + GameModel::getStageDataExp(0, 4);
    const int64_t threshold =
        GameController::sharedInstance()->pointNextLevelExp(GameModel::getPPValue("Level") + 1);
    // Allows for one level-up at most. The 50 is the gold given to store, and the jewel is the one
    // for an area's first clear.
    const std::vector<int64_t> whole = {nothing[0] + 50,
                                        gained >= threshold ? gained - threshold : gained,
                                        nothing[2] + 1,
                                        1,
                                        1,
                                        1,
                                        1};

    int killedRuns = 0;
    bool finished = false;
    // Each round puts the store back and kills the process one write later, until a run gets
    // through alive. The bound of 100 keeps the loop from running for ever.
    for (int write = 1; !finished && write < 100; ++write) {
        restoreDatabase(before, dataDir() / "new.db");
        const WriteKillTrial trial =
            WriteKillTrial::run(write, [] { ClearReward::store(0, 4, 50); });
        const bool killed = trial.killed;
        finished = trial.finished;
        // A trial that was neither killed nor finished says nothing about the store, so the test
        // stops there.
        ASSERT_TRUE(killed || finished) << "write " << write;
        // SQLite plays the dead child's journal back at this first read.
        EXPECT_EQ(state(), killed ? nothing : whole) << "killed at write " << write;
        killedRuns += killed ? 1 : 0;
    }
    // Proves that the loop went past the last write and did not merely reach its bound.
    EXPECT_TRUE(finished);
    // Gold, experience, level, the stage's and the area's flags, two unlocks, the jewel,
    // and the commit.
    EXPECT_GE(killedRuns, 9);
}
