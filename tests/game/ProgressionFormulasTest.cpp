/*
 * Holds the level formulas of GameController to exact integers, since costs and strengths in play
 * follow from them. A table of ordinary levels runs through one parameterized test, and separate
 * tests cover the points where a result steps and the levels far outside play. Only the weak
 * attack's values are listed: the other attacks and the other prices are checked as multiples of
 * them, so a change to the weak formula moves them all.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "shell/GameController.h"

namespace {

// One level with its expected results; the fields are in the order in which the table below fills
// them.
struct FormulaRow {
    int64_t level;
    int64_t times;
    int64_t pointWeakAtack;
    int64_t pointHp;
    int64_t pointHpCure;
    int64_t pointNextLevelExp;
    int64_t goldWeakAtack;
    int64_t pointGetGold;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside FormulaRow. Without it
// a failure would print the row as raw bytes.
void PrintTo(const FormulaRow& row, std::ostream* out) {
    *out << "L = " << row.level;
}

class ProgressionFormulas : public ::testing::TestWithParam<FormulaRow> {};

TEST_P(ProgressionFormulas, MatchTheBalanceTableToTheInteger) {
    const FormulaRow& row = GetParam();
    GameController* game = GameController::sharedInstance();
    int64_t level = row.level;
    EXPECT_EQ(game->times(level), row.times);
    EXPECT_EQ(game->pointWeakAtack(level), row.pointWeakAtack);
    EXPECT_EQ(game->pointHp(level), row.pointHp);
    EXPECT_EQ(game->pointHpCure(level), row.pointHpCure);
    EXPECT_EQ(game->pointNextLevelExp(level), row.pointNextLevelExp);
    EXPECT_EQ(game->goldWeakAtack(level), row.goldWeakAtack);
    EXPECT_EQ(game->pointGetGold(level), row.pointGetGold);

    // The stronger symbols are exact multiples of the truncated weak value.
    EXPECT_EQ(game->pointNormalAtack(level), 2 * row.pointWeakAtack);
    // The multiple is taken after truncation: at level 11 the weak value is 48, so this must be
    // 192, even if four times the untruncated value would give more.
    EXPECT_EQ(game->pointStrongAtack(level), 4 * row.pointWeakAtack);
    EXPECT_EQ(game->goldNormalAtack(level), 2 * row.goldWeakAtack);
    EXPECT_EQ(game->goldStrongAtack(level), 4 * row.goldWeakAtack);
    EXPECT_EQ(game->goldHpCure(level), 2 * row.goldWeakAtack);
    EXPECT_EQ(game->goldGetGold(level), 2 * row.goldWeakAtack);
}

INSTANTIATE_TEST_SUITE_P(BalanceTable, ProgressionFormulas,
                         ::testing::Values(FormulaRow{1, 1, 1, 60, 6, 30, 30, 17},
                                           FormulaRow{2, 1, 3, 184, 18, 92, 184, 104},
                                           FormulaRow{10, 2, 41, 2489, 248, 2489, 24897, 7100},
                                           FormulaRow{11, 2, 48, 2904, 290, 2904, 31953, 9112},
                                           FormulaRow{100, 11, 1721, 103312, 10331, 568216,
                                                      56821662, 2946308}),
                         [](const ::testing::TestParamInfo<FormulaRow>& info) {
                             // Test names must be unique and made of letters, digits or
                             // underscores, so no level may appear twice in the table.
                             return "Level" + std::to_string(info.param.level);
                         });

// The value is level / 10 + 1 in integer division: 19 gives 1 + 1, and 20 gives 2 + 1.
TEST(ProgressionFormulaSteps, TimesStepsAtEveryTenthLevel) {
    GameController* game = GameController::sharedInstance();
    EXPECT_EQ(game->times(9), 1);
    EXPECT_EQ(game->times(10), 2);
    EXPECT_EQ(game->times(19), 2);
    EXPECT_EQ(game->times(20), 3);
}

TEST(ProgressionFormulaSteps, StrongAttackIsFourTruncatedWeakAttacks) {
    // Four times the truncated 41; multiplying before truncating could give a larger number.
    EXPECT_EQ(GameController::sharedInstance()->pointStrongAtack(10), 164);
}

TEST(ProgressionFormulaSteps, AbilityPercentAndPrice) {
    GameController* game = GameController::sharedInstance();
    EXPECT_EQ(game->abilityPercent(0), 100);
    // Each level adds 2 points to a base of 100.
    EXPECT_EQ(game->abilityPercent(10), 120);
    // The price is (level + 1) / 10 + 1, so it rises at 9 and 19, one level before the tens.
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(game->abilityPrice(level), 1) << "level " << level;
    EXPECT_EQ(game->abilityPrice(9), 2);
    EXPECT_EQ(game->abilityPrice(19), 3);
}

// Levels an edited or damaged database may hold. Run in the sanitizer build, any cast of NaN
// or of a value beyond 64 bits, and any overflow, fails here.
TEST(ProgressionFormulaSteps, LevelsOutsidePlayGiveDefinedValues) {
    GameController* game = GameController::sharedInstance();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t level;
        int64_t goldWeak;  // and the other four prices as its multiples, saturated
        int64_t pointWeak;
        int64_t pointHp;
        int64_t nextLevelExp;
    };
    // Levels of 0 and below give 0. At a million the price has hit the ceiling while the points
    // still fit, so the two saturate independently; at 10^12 all four columns are at the maximum.
    const std::vector<Case> cases = {
        {kMin, 0, 0, 0, 0},
        {-1000000000000, 0, 0, 0, 0},
        {-15, 0, 0, 0, 0},
        {-10, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {1000000, kMax, 5105049999, 306302999985, 15315303150762202},
        {1000000000000, kMax, kMax, kMax, kMax},
        {kMax, kMax, kMax, kMax, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const int64_t level = c.level;
        EXPECT_EQ(game->goldWeakAtack(level), c.goldWeak);
        EXPECT_EQ(game->pointWeakAtack(level), c.pointWeak);
        EXPECT_EQ(game->pointHp(level), c.pointHp);
        EXPECT_EQ(game->pointNextLevelExp(level), c.nextLevelExp);
        // Doubling the maximum here would overflow in the test itself, so a saturated weak price
        // is expected to stay saturated.
        const int64_t twice = c.goldWeak == kMax ? kMax : 2 * c.goldWeak;
        EXPECT_EQ(game->goldNormalAtack(level), twice);
        EXPECT_EQ(game->goldStrongAtack(level), c.goldWeak == kMax ? kMax : 4 * c.goldWeak);
        EXPECT_EQ(game->goldHpCure(level), twice);
        EXPECT_EQ(game->goldGetGold(level), twice);
        EXPECT_EQ(game->pointNormalAtack(level), c.pointWeak == kMax ? kMax : 2 * c.pointWeak);
        EXPECT_EQ(game->pointStrongAtack(level), c.pointWeak == kMax ? kMax : 4 * c.pointWeak);
        // For these two only the sign is checked, which a wrapped result would break.
        EXPECT_GE(game->pointHpCure(level), 0);
        EXPECT_GE(game->pointGetGold(level), 0);
        // Unlike the points and prices this is not held at 0: -15 gives -1 + 1 = 0, and lower
        // levels go negative.
        EXPECT_EQ(game->times(level), level / 10 + 1);
    }

    const int intMax = std::numeric_limits<int>::max();
    const int intMin = std::numeric_limits<int>::min();
    // 100 + 2 * level is clamped to the range of int at both ends but not at zero; -50 gives
    // exactly 0 by the sum itself.
    EXPECT_EQ(game->abilityPercent(intMax), intMax);
    EXPECT_EQ(game->abilityPercent(intMin), intMin);
    EXPECT_EQ(game->abilityPercent(-50), 0);
    // (2147483647 + 1) / 10 + 1; the inner sum does not fit in an int. The price, unlike the
    // percentage, never falls below 0.
    EXPECT_EQ(game->abilityPrice(intMax), 214748365);
    EXPECT_EQ(game->abilityPrice(intMin), 0);
    EXPECT_EQ(game->abilityPrice(-100), 0);
}

}  // namespace
