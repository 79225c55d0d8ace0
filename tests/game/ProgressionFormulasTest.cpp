#include <gtest/gtest.h>

#include <ostream>

#include "GameController.h"

namespace {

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
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(ProgressionFormulaSteps, TimesStepsAtEveryTenthLevel) {
    GameController* game = GameController::sharedInstance();
    EXPECT_EQ(game->times(9), 1);
    EXPECT_EQ(game->times(10), 2);
    EXPECT_EQ(game->times(19), 2);
    EXPECT_EQ(game->times(20), 3);
}

TEST(ProgressionFormulaSteps, StrongAttackIsFourTruncatedWeakAttacks) {
    EXPECT_EQ(GameController::sharedInstance()->pointStrongAtack(10), 164);
}

TEST(ProgressionFormulaSteps, AbilityPercentAndPrice) {
    GameController* game = GameController::sharedInstance();
    EXPECT_EQ(game->abilityPercent(0), 100);
    EXPECT_EQ(game->abilityPercent(10), 120);
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(game->abilityPrice(level), 1) << "level " << level;
    EXPECT_EQ(game->abilityPrice(9), 2);
    EXPECT_EQ(game->abilityPrice(19), 3);
}

}  // namespace
