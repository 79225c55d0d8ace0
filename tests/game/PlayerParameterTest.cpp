/*
 * Checks the stored player parameters from both sides: values go in and out through GameModel and
 * PlayerParameterRepository, and raw SQL on the same database shows which rows and types are
 * really there. The tests share no values, but they share one rule: the table holds exactly
 * seventeen named rows, created with the table and never added to by a write. Game code always
 * runs before the raw queries, which need the table to exist.
 */
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "FreshDataDirTest.h"
#include "data/AppToAppManager.h"
#include "data/AreaDataManager.h"
#include "data/EnemyDataManager.h"
#include "data/GameModel.h"
#include "data/PartyDataManager.h"
#include "data/PlayerKey.h"
#include "data/PlayerParameterManager.h"
#include "data/PlayerParameterRepository.h"
#include "data/PresentManager.h"
#include "data/StageDataManager.h"
#include "data/WaveDataManager.h"

namespace {

using PlayerParameters = FreshDataDirTest;

// Sorted as SQLite compares text by default, byte by byte, so capitals come before small letters:
// "HPCureLevel" precedes "Heart" because 'P' is less than 'e'. The names are the stored spellings,
// and the counts are text because the query's rows are compared as strings. A new key needs a row
// here and a change to each 17 below.
const std::vector<std::vector<std::string>> kSeventeenKeysOnceEach = {
    {"AppBGTime", "1"},
    {"BGM", "1"},
    {"Exp", "1"},
    {"GetGoldLevel", "1"},
    {"Gold", "1"},
    {"HPCureLevel", "1"},
    {"Heart", "1"},
    {"Invitation", "1"},
    {"Jewel", "1"},
    {"Level", "1"},
    {"NormalAtackLevel", "1"},
    {"PlayerColor", "1"},
    {"PushPresent", "1"},
    {"RecoverTime", "1"},
    {"SE", "1"},
    {"StrongAtackLevel", "1"},
    {"WeakAtackLevel", "1"},
};

TEST_F(PlayerParameters, SeventeenKeysOnceEachWhicheverTableComesFirst) {
    const std::vector<std::vector<std::function<void()>>> orders = {
        {[] { PlayerParameterManager::create(); }, [] { AreaDataManager::create(); },
         [] { EnemyDataManager::create(); }, [] { StageDataManager::create(); },
         [] { WaveDataManager::create(); }, [] { PartyDataManager::create(); },
         [] { AppToAppManager::create(); }, [] { PresentManager::create(); }},
        {[] { AreaDataManager::create(); }, [] { PresentManager::create(); },
         [] { PlayerParameterManager::create(); }, [] { WaveDataManager::create(); }},
    };
    for (size_t order = 0; order < orders.size(); ++order) {
        // Without this the second order would start with the tables and rows that the first one
        // left.
        std::filesystem::remove(databasePath());
        for (const auto& makeTable : orders[order]) {
            makeTable();
            // The table may not exist yet, as in the second order, where other tables come first.
            // Once it exists the rows are checked again after each further create, so a later one
            // that seeded a second time would show a count of 2.
            if (queryInteger("SELECT count(*) FROM sqlite_master WHERE name = 'PlayerParameter'")) {
                EXPECT_EQ(queryRows("SELECT name, count(*) FROM PlayerParameter GROUP BY name "
                                    "ORDER BY name"),
                          kSeventeenKeysOnceEach)
                    << "order " << order;
            }
        }
    }
    EXPECT_EQ(GameModel::getPPValue("Heart"), 5);
    EXPECT_EQ(GameModel::getPPValue("RecoverTime"), 0);
}

TEST_F(PlayerParameters, SixtyFourBitValuesRoundTrip) {
    // The first value is one more than a 32-bit integer holds and would wrap to -2147483648 if any
    // step narrowed it. The last two are the ends of the 64-bit range.
    for (int64_t value :
         {int64_t{2'147'483'648}, int64_t{-5'000'000'000}, std::numeric_limits<int64_t>::max(),
          std::numeric_limits<int64_t>::min()}) {
        GameModel::setPPValue("Gold", value);
        EXPECT_EQ(GameModel::getPPValue("Gold"), value);
    }
    GameModel::setPPValue("Gold", 3'000'000'000);
    // The type matters as well as the number: a value stored as a real would lose digits above
    // 2^53, and text would not compare as a number.
    EXPECT_EQ(queryRows("SELECT typeof(value), value FROM PlayerParameter WHERE name = 'Gold'"),
              (std::vector<std::vector<std::string>>{{"integer", "3000000000"}}));
}

TEST_F(PlayerParameters, AddLowersWithANegativeDeltaAndCrosses32Bits) {
    GameModel::setPPValue("Jewel", 10);
    GameModel::addPPValue("Jewel", -3);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 7);
    // The largest 32-bit value, so adding 1 carries the sum over the boundary.
    GameModel::setPPValue("Gold", 2'147'483'647);
    GameModel::addPPValue("Gold", 1);
    EXPECT_EQ(GameModel::getPPValue("Gold"), 2'147'483'648);
}

// GameModel takes only the stored names; the table itself answers any name.
TEST_F(PlayerParameters, AnUnknownNameReadsZeroAndIsNeverInserted) {
    EXPECT_EQ(PlayerParameterRepository::value("NoSuchKey"), 0);
    // Neither write may create the row it does not find; the two counts below would give it away.
    PlayerParameterRepository::setValue("NoSuchKey", 9);
    PlayerParameterRepository::addToValue("NoSuchKey", 9);
    // A batch whose only delta is 0 still reports success.
    EXPECT_TRUE(PlayerParameterRepository::addAll({{PlayerKeys::kGold, 0}}));
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PlayerParameter"), 17);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PlayerParameter WHERE name = 'NoSuchKey'"), 0);
}

TEST_F(PlayerParameters, EveryKeyOfTheGameNamesOneSeededRow) {
    // The result is dropped; the read stands ahead of the raw queries.
    GameModel::getPPValue(PlayerKeys::kGold);
    const PlayerKey keys[] = {PlayerKeys::kGold,
                              PlayerKeys::kJewel,
                              PlayerKeys::kLevel,
                              PlayerKeys::kExp,
                              PlayerKeys::kHeart,
                              PlayerKeys::kRecoverTime,
                              PlayerKeys::kMusic,
                              PlayerKeys::kSoundEffects,
                              PlayerKeys::kPlayerColor,
                              PlayerKeys::kPushPresent,
                              PlayerKeys::kInvitation,
                              PlayerKeys::kAppBackgroundTime,
                              PlayerKeys::kWeakAttackLevel,
                              PlayerKeys::kNormalAttackLevel,
                              PlayerKeys::kStrongAttackLevel,
                              PlayerKeys::kHpCureLevel,
                              PlayerKeys::kGetGoldLevel};
    // Two constants that named the same row would each pass the count of 1, and only the size of
    // this set would fall short of 17.
    std::set<std::string> names;
    for (PlayerKey key : keys) {
        names.insert(key.name());
        EXPECT_EQ(queryInteger(std::string("SELECT count(*) FROM PlayerParameter WHERE name = '") +
                               key.name() + "'"),
                  1)
            << key.name();
    }
    EXPECT_EQ(names.size(), 17u);
    // The symbol levels in the order of the symbol kinds.
    const char* const levels[] = {"WeakAtackLevel", "NormalAtackLevel", "StrongAtackLevel",
                                  "HPCureLevel", "GetGoldLevel"};
    // The game's own count bounds the loop, so the list above needs a name for each kind, in the
    // same order.
    for (int kind = 0; kind < PlayerKeys::kSymbolLevelCount; ++kind)
        EXPECT_STREQ(PlayerKeys::kSymbolLevels[kind].name(), levels[kind]) << kind;
}

}  // namespace
