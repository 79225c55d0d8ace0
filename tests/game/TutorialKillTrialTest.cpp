#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "DatabaseFiles.h"
#include "FreshDataDirTest.h"
#include "data/GameModel.h"
#include "data/TutorialProgress.h"
#include "support/WriteKillTrial.h"

namespace {

class TutorialKillTrialTest : public FreshDataDirTest {
  protected:
    void SetUp() override {
        FreshDataDirTest::SetUp();
        ASSERT_TRUE(GameModel::importMasterData());
        copyDatabase(databasePath(), saved());
    }
    std::filesystem::path saved() const { return dataDir() / "before.db"; }

    // Runs `work` killed at each of its writes in turn, from the saved store, and hands the
    // state left to `check` with whether the work was killed; true once it ran to its end.
    template <typename Check>
    void killAtEachWrite(const std::function<void()>& work, Check check) {
        int killedRuns = 0;
        bool finished = false;
        for (int write = 1; !finished && write < 50; ++write) {
            restoreDatabase(saved(), databasePath());
            WriteKillTrial trial = WriteKillTrial::run(write, work);
            ASSERT_TRUE(trial.killed || trial.finished) << "write " << write;
            finished = trial.finished;
            killedRuns += trial.killed ? 1 : 0;
            check(write);
        }
        EXPECT_TRUE(finished);
        EXPECT_GE(killedRuns, 2) << "each unlock or change, and the commit";
    }
};

}  // namespace

// The first start's two unlocks land together or not at all, wherever the start dies.
TEST_F(TutorialKillTrialTest, TheFirstStartsUnlocksLandTogether) {
    killAtEachWrite(
        [] { GameModel::unlockFirstStage(); },
        [](int write) {
            EXPECT_EQ(GameModel::getAreaDataUnlockFlag(0), GameModel::getStageDataUnlockFlag(0, 0))
                << "killed at write " << write;
        });
}

// The party step's level, its gifts and the step's end land together: a relaunch either
// leads through the step again with nothing paid, or finds it done and paid once.
TEST_F(TutorialKillTrialTest, ThePartyStepsGiftsLandWithTheStepOrNotAtAll) {
    const int64_t gold = GameModel::getPPValue("Gold");
    const int64_t jewels = GameModel::getPPValue("Jewel");
    killAtEachWrite(
        [] {
            GameModel::setPartyLevel(0, 1, {{"Jewel", 3}, {"Gold", 5000}},
                                     TutorialStep::partyLevelUp);
        },
        [&](int write) {
            const bool done = TutorialProgress::load().partyLevelUpDone;
            const std::vector<int64_t> state = {GameModel::getPartyLevel(0),
                                                GameModel::getPPValue("Gold"),
                                                GameModel::getPPValue("Jewel")};
            const std::vector<int64_t> paid = {1, gold + 5000, jewels + 3};
            const std::vector<int64_t> unpaid = {0, gold, jewels};
            EXPECT_EQ(state, done ? paid : unpaid) << "killed at write " << write;
        });
}
