/*
 * Checks that the shared GameController is one object without a purchase layer, and that its
 * background time stamp reaches the PlayerParameter table whole.
 */
#include "FreshDataDirTest.h"
#include "data/GameModel.h"
#include "engine/core/Clock.h"
#include "shell/GameController.h"

namespace {

using GameControllerCore = FreshDataDirTest;

TEST(GameControllerInstance, OneSharedInstanceWithoutAPurchaseLayer) {
    GameController* first = GameController::sharedInstance();
    EXPECT_EQ(GameController::sharedInstance(), first);
    EXPECT_EQ(first->getPurchaseLayer(), nullptr);
}

TEST_F(GameControllerCore, BackgroundTimeStampIsTheWallClockBeyond32Bits) {
    // Above 4,294,967,296, so a step through 32 bits would store 705,032,704 instead.
    engine::Clock::set(5'000'000'000);
    GameController::sharedInstance()->setAppBGTime();
    EXPECT_EQ(GameModel::getPPValue("AppBGTime"), 5'000'000'000);
    EXPECT_EQ(queryInteger("SELECT value FROM PlayerParameter WHERE name = 'AppBGTime'"),
              5'000'000'000);
}

}  // namespace
