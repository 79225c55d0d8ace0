/*
 * Feeds a table of cases to MainScene::actionAmount and compares the exact integer results,
 * including where single precision shows.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/MainScene.h"

namespace {

struct ValueCase {
    const char* name;
    int count;
    int alignCnt;
    int64_t base;
    // 100 leaves the amount as it is; 110 adds a tenth.
    int percent;
    int64_t expected;
};

// The fraction is cut off: 4 symbols in one line at base 41 make 4 * 2 * 41 = 328, and 110 % of
// that is 360.8, so 360 is expected. Nine symbols in five lines give 9 * 32 = 288.
const ValueCase kValues[] = {
    {"three in one line: doubled", 3, 1, 1, 100, 6},
    {"nine equal symbols: five lines", 9, 5, 1, 100, 288},
    {"level 10 weak, attack bonus 110 %", 4, 1, 41, 110, 360},
    {"three cures on the middle row", 3, 1, 6, 100, 36},
    {"two golds not in a line", 2, 0, 17, 100, 34},
    {"a single gold", 1, 0, 17, 100, 17},
    {"two weak not in a line", 2, 0, 41, 100, 82},
    {"exact below 2^24", 1, 0, 16777215, 100, 16777215},
    {"single precision rounds 2^24 + 1", 1, 0, 16777217, 100, 16777216},
    {"the bonus is applied in single precision", 1, 0, 16777217, 110, 18454938},
};

}  // namespace

TEST(BattleAttackValue, CountDoubledPerLineTimesBaseRaisedByTheBonus) {
    for (const ValueCase& c : kValues) {
        EXPECT_EQ(MainScene::actionAmount(c.count, c.alignCnt, c.base, c.percent), c.expected)
            << c.name;
    }
}
