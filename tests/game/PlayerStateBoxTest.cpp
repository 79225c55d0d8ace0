/*
 * Pins how hearts follow from the clock and the stored "RecoverTime", and what the menu's state
 * box shows of them. "RecoverTime" is the second at which all five hearts are back, or 0 when they
 * are, and each missing heart stands for 600 seconds. The tests set the clock by hand; runSeconds
 * plays frames without moving it, so labels can be compared to the second. Stored values are
 * written before the menu starts, and the box then updates through stateCheck or its own ticks.
 */
#include <cstdint>
#include <string>

#include "MenuTest.h"
#include "data/GameModel.h"
#include "engine/core/Clock.h"
#include "engine/render/LabelBMFont.h"
#include "menu/HeartRules.h"
#include "menu/PlayerStateBox.h"

namespace {

// In seconds; stored times are written as offsets from it.
constexpr int64_t kNow = 1'767'000'000;

class PlayerStateBoxTest : public MenuTest {
  protected:
    // Looked up anew on each call. The menu must have been started, since the callers use the
    // result without a null check.
    PlayerStateBox* box() {
        return dynamic_cast<PlayerStateBox*>(menu()->getChildByTag(MenuScene::kStateBoxTag));
    }
    std::string timeLabel() {
        auto* label =
            dynamic_cast<engine::LabelBMFont*>(box()->getChildByTag(PlayerStateBox::kTimeLabelTag));
        // A missing label reads as empty text, so a comparison fails instead of crashing.
        return label ? label->getString() : "";
    }
    // Several icons can carry the same tag, so they are counted over all children; each comparison
    // adds 0 or 1.
    int fullIcons() {
        int count = 0;
        for (engine::Node* child : box()->getChildren())
            count += child->getTag() == PlayerStateBox::kFullHeartTag;
        return count;
    }
    // Writes the raw values only. They may contradict each other until the rules recount them, and
    // negative seconds put the recovery in the past.
    void setRecoverIn(int64_t seconds, int64_t hearts) {
        GameModel::setPPValue("RecoverTime", kNow + seconds);
        GameModel::setPPValue("Heart", hearts);
    }
};

}  // namespace

// Hearts come from the recovery time, whatever "Heart" held before, as long as that time
// lies no further ahead than the stored hearts allow (else the clock went back: below).
TEST_F(PlayerStateBoxTest, ReturningToTheMenuRecountsFromTheRecoveryTime) {
    struct Case {
        int64_t remaining;
        int64_t storedHearts;
        int64_t hearts;
        int64_t recoverTime;
        const char* label;
    };
    // Missing hearts are the remaining seconds divided by 600, rounded up: 601 gives 2 missing, so
    // 3 hearts, with 1 second to the next. At exactly 600 one heart is missing and a whole period
    // is left. A time that is due gives 5 hearts and resets the stored time to 0.
    const Case cases[] = {
        {900, 3, 3, kNow + 900, "(Next in 5m 0s)"},
        {600, 0, 4, kNow + 600, "(Next in 10m 0s)"},
        {599, 0, 4, kNow + 599, "(Next in 9m 59s)"},
        {601, 1, 3, kNow + 601, "(Next in 0m 1s)"},
        {3000, 0, 0, kNow + 3000, "(Next in 10m 0s)"},
        {1, 0, 4, kNow + 1, "(Next in 0m 1s)"},
        {0, 2, 5, 0, "(Hearts full)"},
        {-86'400, 0, 5, 0, "(Hearts full)"},
    };
    prepareData();
    markFirstStageWon();
    GameModel::setPPValue("WeakAtackLevel", 1);
    engine::Clock::set(kNow);
    setRecoverIn(cases[0].remaining, cases[0].storedHearts);
    startMenu();
    for (const Case& c : cases) {
        setRecoverIn(c.remaining, c.storedHearts);
        // Makes the menu look at the stored values again; the short run lets the box redraw while
        // the clock stays at kNow.
        menu()->stateCheck();
        runSeconds(0.05);
        EXPECT_EQ(GameModel::getPPValue("Heart"), c.hearts) << c.remaining;
        EXPECT_EQ(GameModel::getPPValue("RecoverTime"), c.recoverTime) << c.remaining;
        EXPECT_EQ(fullIcons(), c.hearts) << c.remaining;
        EXPECT_EQ(timeLabel(), c.label) << c.remaining;
    }
}

// A clock set back never takes hearts away: the hearts shown before are shown after, and
// refill at the usual pace from then on. Set forward, it refills as always. Stored times at
// the ends of the range saturate instead of wrapping.
TEST_F(PlayerStateBoxTest, AClockSetBackKeepsTheHeartsAndForwardRefillsThem) {
    prepareData();
    engine::Clock::set(kNow);
    setRecoverIn(300, 4);
    startMenu();
    EXPECT_EQ(fullIcons(), 4);

    // The stored time now lies 86,700 seconds ahead, which would mean 145 missing hearts. The
    // stored 4 wins instead, and the recovery time is laid anew at one period from the new now.
    engine::Clock::set(kNow - 86'400);
    menu()->stateCheck();
    runSeconds(0.05);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
    EXPECT_EQ(fullIcons(), 4);
    EXPECT_EQ(timeLabel(), "(Next in 10m 0s)");
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), kNow - 86'400 + 600);
    engine::Clock::advance(600);
    runSeconds(1);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 5);

    // Two hearts spent put the recovery 1200 seconds ahead, which the next step passes in one go.
    ASSERT_TRUE(HeartRules::spend());
    ASSERT_TRUE(HeartRules::spend());
    engine::Clock::advance(1200);
    runSeconds(1);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 5) << "forward refills";

    // A time too far ahead leaves the stored hearts as they are, and one far in the past means
    // full. INT64_MIN minus the present time does not fit in 64 bits, so a plain subtraction would
    // overflow.
    const struct {
        int64_t recoverTime;
        int64_t storedHearts;
        int64_t hearts;
    } extremes[] = {
        {INT64_MAX, 0, 0},
        {INT64_MAX, 3, 3},
        {INT64_MIN, 0, 5},
        {INT64_MIN + 1, 2, 5},
    };
    for (const auto& c : extremes) {
        GameModel::setPPValue("RecoverTime", c.recoverTime);
        GameModel::setPPValue("Heart", c.storedHearts);
        EXPECT_EQ(HeartRules::recount(), c.hearts) << c.recoverTime;
        EXPECT_GE(HeartRules::secondsToNextHeart(), 0) << c.recoverTime;
        EXPECT_LE(HeartRules::secondsToNextHeart(), HeartRules::kSecondsPerHeart);
    }
    // Five stored hearts allow no recovery time ahead, so the 10 seconds left are not taken as a
    // missing heart, and spending goes from 5 to 4. The new time, 600 seconds on, would pass the
    // end of the range.
    GameModel::setPPValue("RecoverTime", INT64_MAX);
    GameModel::setPPValue("Heart", 5);
    engine::Clock::set(INT64_MAX - 10);
    EXPECT_TRUE(HeartRules::spend());
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
}

TEST_F(PlayerStateBoxTest, TheCountDownBringsOneHeartPerPeriodAndNeverTwice) {
    prepareData();
    engine::Clock::set(kNow);
    // 1201 seconds round up to three missing hearts; one second less makes it two.
    setRecoverIn(1201, 2);
    startMenu();
    EXPECT_EQ(GameModel::getPPValue("Heart"), 2);
    engine::Clock::advance(1);
    runSeconds(1);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 3);
    EXPECT_EQ(timeLabel(), "(Next in 10m 0s)");
    // A clock that stands still on the exact second: any number of ticks, one heart.
    runSeconds(5);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 3);
    EXPECT_EQ(fullIcons(), 3);
    engine::Clock::advance(1200);
    runSeconds(1);
    EXPECT_EQ(GameModel::getPPValue("Heart"), 5);
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), 0);
}

TEST_F(PlayerStateBoxTest, SpendingMovesTheRecoveryTimeFromWhatIsDueNow) {
    prepareData();
    engine::Clock::set(kNow);
    ASSERT_TRUE(HeartRules::spend());
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), kNow + 600);
    engine::Clock::advance(100);
    // The new time is the old one plus 600, not now plus 600, so the 100 seconds already waited
    // still count.
    ASSERT_TRUE(HeartRules::spend());
    EXPECT_EQ(GameModel::getPPValue("Heart"), 3);
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), kNow + 1200);

    // Long after everything came back the next start counts from now, not from the old time.
    engine::Clock::advance(5000);
    // The clock stands at kNow + 5100, past the stored time, so the hearts are counted back to 5
    // before one is taken.
    ASSERT_TRUE(HeartRules::spend());
    EXPECT_EQ(GameModel::getPPValue("Heart"), 4);
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), kNow + 5100 + 600);
}

TEST_F(PlayerStateBoxTest, FiveStartsInOneSecondLeaveNoHeart) {
    prepareData();
    engine::Clock::set(kNow);
    for (int start = 0; start < 5; ++start)
        ASSERT_TRUE(HeartRules::spend()) << start;
    EXPECT_EQ(GameModel::getPPValue("Heart"), 0);
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), kNow + 3000);
    // A refused start must leave the recovery time alone, or each try would lengthen the wait.
    EXPECT_FALSE(HeartRules::spend());
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), kNow + 3000);
}

TEST_F(PlayerStateBoxTest, ATouchOnTheBoxMakesTheHeroHop) {
    prepareData();
    startMenu();
    engine::Node* hero = box()->getChildByTag(PlayerStateBox::kHeroTag);
    ASSERT_NE(hero, nullptr);
    float restY = hero->getPositionY();
    // The result tells whether the touch hit: a height of 400 misses the box and 540 lies on it.
    EXPECT_FALSE(box()->touchChcek(engine::Point(160, 400)));
    EXPECT_TRUE(box()->touchChcek(engine::Point(160, 540)));
    runSeconds(0.1);
    // The top of the hop, 5 points up after a tenth of a second; by a quarter of a second the hero
    // is back at rest.
    EXPECT_NEAR(hero->getPositionY(), restY + 5, 0.01);
    runSeconds(0.15);
    EXPECT_FLOAT_EQ(hero->getPositionY(), restY);
}
