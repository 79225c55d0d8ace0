/*
 * Runs GameModel's reads and writes against a database filled from the fixture files. The tests
 * change rows through GameModel or the app and present managers and read them back the same way.
 * Where it matters that a row was updated, kept or never added, they also ask the database file
 * directly with SQL. Texts come in the device language at the time of the call, and claimed apps
 * and presents drop out of the lists.
 */
#include <sqlite3.h>

#include <string>
#include <vector>

#include "FreshDataDirTest.h"
#include "data/AppToApp.h"
#include "data/AppToAppManager.h"
#include "data/AreaData.h"
#include "data/EnemyData.h"
#include "data/GameModel.h"
#include "data/PartyData.h"
#include "data/Present.h"
#include "data/PresentManager.h"
#include "data/StageData.h"
#include "data/WaveData.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/Device.h"

namespace {

class GameModelQueries : public FreshDataDirTest {
  protected:
    // The import comes after the base SetUp, which provides the fresh folder for the database and
    // the private copy of the data files.
    void SetUp() override {
        FreshDataDirTest::SetUp();
        GameModel::importMasterData();
    }
};

std::string text(engine::String* value) {
    return value ? value->getString() : "<none>";
}

TEST_F(GameModelQueries, AreaNameFollowsTheDeviceLanguage) {
    EXPECT_EQ(text(GameModel::getAreaDataName(1)), "Forest");
    engine::Device::setLanguage("ja");
    EXPECT_EQ(text(GameModel::getAreaDataName(1)), "森");
    // An area without a row gives null, not an empty string.
    EXPECT_EQ(GameModel::getAreaDataName(20), nullptr);
}

TEST_F(GameModelQueries, AreaAndStageFlagsAreWrittenOnTheirRows) {
    // The list holds unlocked areas only: three rows are imported, yet it starts at 0 and grows to
    // 2 with the two unlocks.
    EXPECT_EQ(GameModel::getAreaDatas()->count(), 0u);
    GameModel::setAreaDataUnlockFlag(0, true);
    GameModel::setAreaDataUnlockFlag(1, true);
    GameModel::setAreaDataClearFlag(0, true);
    EXPECT_EQ(GameModel::getAreaDatas()->count(), 2u);
    EXPECT_TRUE(GameModel::getAreaDataUnlockFlag(1));
    EXPECT_TRUE(GameModel::getAreaDataClearFlag(0));
    EXPECT_FALSE(GameModel::getAreaDataClearFlag(1));
    // The flag can be taken back as well as set.
    GameModel::setAreaDataClearFlag(0, false);
    EXPECT_FALSE(GameModel::getAreaDataClearFlag(0));

    GameModel::setStageDataUnlockFlag(1, 0, true);
    GameModel::setStageDataUnlockFlag(1, 1, true);
    GameModel::setStageDataClearFlag(1, 0, true);
    engine::Array* unlocked = GameModel::getStageDatas(1);
    ASSERT_EQ(unlocked->count(), 2u);
    EXPECT_EQ(unlocked->at<StageData>(1)->getExp(), 22);
    EXPECT_TRUE(GameModel::getStageDataClearFlag(1, 0));
    EXPECT_FALSE(GameModel::getStageDataClearFlag(1, 1));
    EXPECT_TRUE(GameModel::getStageDataUnlockFlag(1, 1));
    // Stage numbers repeat between areas, so unlocking stages 0 and 1 of area 1 must leave area
    // 0's list empty.
    EXPECT_EQ(GameModel::getStageDatas(0)->count(), 0u);
    // Unchanged totals show that the setters updated existing rows and inserted none.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM StageData"), 10);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM AreaData"), 3);
}

TEST_F(GameModelQueries, StageFiguresAndWaves) {
    EXPECT_EQ(GameModel::getStageDataWave(0, 4), 3);
    EXPECT_EQ(GameModel::getStageDataExp(0, 4), 30);
    EXPECT_EQ(GameModel::getStageDataGold(0, 4), 300);
    StageData* stage = getStageData(1, 4);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getWave(), 4);

    // The types go into a vector, so their order is checked along with their values.
    std::vector<int> types;
    for (engine::Ref* row : *GameModel::getWaveDatas(1, 0))
        types.push_back(static_cast<WaveData*>(row)->getType());
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2}));

    // The second argument is the area, as getArea() confirms below.
    EnemyData* shadow = GameModel::getEnemy(5, 1);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getHp(), 200);
    EXPECT_EQ(shadow->getAtack(), 22);
    EXPECT_EQ(shadow->getArea(), 1);
}

TEST_F(GameModelQueries, PartyLevelsByAbilityType) {
    EXPECT_EQ(GameModel::getPartyDatas()->count(), 4u);
    // Party members are looked up by ability type, not by row id: 3 finds the Knight, whose row id
    // is 4.
    PartyData* knight = GameModel::getPartyData(3);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(text(knight->getAbilityName()), "Valor");
    EXPECT_EQ(knight->getAbilityType(), 3);
    GameModel::setPartyLevel(3, 12);
    EXPECT_EQ(GameModel::getPartyLevel(3), 12);
    EXPECT_EQ(GameModel::getPartyLevel(2), 0);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PartyData"), 4);
}

// A level-up and what it costs or earns are one write: with the file locked by another
// writer neither lands, afterwards both do.
TEST_F(GameModelQueries, ALevelAndItsBalancesAreStoredTogetherOrNotAtAll) {
    GameModel::setPPValue("Jewel", 4);
    GameModel::setPPValue("Gold", 10);
    // These are differences added to the balances, not new balances.
    const GameModel::PPChanges payment = {{"Jewel", -3}, {"Gold", 5000}};
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath().string().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything, so the game's
    // own connection can't write until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(GameModel::setPartyLevel(0, 1, payment));
    EXPECT_FALSE(GameModel::addPPValues({{"WeakAtackLevel", 1}, {"Gold", -30}}));
    // The lock has to go before the same two calls are repeated below, where they must succeed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // A write that landed in part would show here, for example as Jewel 1 beside level 0.
    EXPECT_EQ(GameModel::getPartyLevel(0), 0);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 4);
    EXPECT_EQ(GameModel::getPPValue("Gold"), 10);
    EXPECT_EQ(GameModel::getPPValue("WeakAtackLevel"), 0);

    EXPECT_TRUE(GameModel::setPartyLevel(0, 1, payment));
    EXPECT_TRUE(GameModel::addPPValues({{"WeakAtackLevel", 1}, {"Gold", -30}}));
    EXPECT_EQ(GameModel::getPartyLevel(0), 1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 1);
    // 10 + 5000 from the payment makes 5010, and the 30 for the level-up leaves 4980.
    EXPECT_EQ(GameModel::getPPValue("Gold"), 4980);
    EXPECT_EQ(GameModel::getPPValue("WeakAtackLevel"), 1);
    EXPECT_FALSE(GameModel::setPartyLevel(9, 1, payment)) << "no such companion";
    // The payment is dropped together with the level that found no row; taken on its own it would
    // leave Jewel at -2.
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 1);
}

TEST_F(GameModelQueries, MissingRowsReadZeroAndAreNeverWritten) {
    // Lookups that return an object give null for a missing row, while those that return a plain
    // value give 0 or false.
    EXPECT_EQ(GameModel::getEnemy(3, 0), nullptr);
    EXPECT_EQ(getStageData(7, 0), nullptr);
    EXPECT_EQ(GameModel::getStageDataWave(7, 0), 0);
    EXPECT_FALSE(GameModel::getStageDataUnlockFlag(7, 0));
    EXPECT_EQ(GameModel::getPartyData(9), nullptr);
    EXPECT_EQ(GameModel::getPartyLevel(9), 0);
    // Setters aimed at missing rows do nothing. The counts below would rise if one of them
    // inserted a row.
    GameModel::setStageDataClearFlag(7, 0, true);
    GameModel::setAreaDataUnlockFlag(7, true);
    GameModel::setPartyLevel(9, 3);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM StageData"), 10);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM AreaData"), 3);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PartyData"), 4);
}

TEST_F(GameModelQueries, CrossPromotionAppsUntilClaimed) {
    AppToAppManager* manager = AppToAppManager::create();
    for (const char* name : {"Runner", "Puzzle"}) {
        AppToApp* app = AppToApp::create();
        app->setName(engine::String::create(name));
        app->setPacakgeName(engine::String::create(std::string("com.example.") + name));
        app->setAppId(engine::String::create(std::string("id-") + name));
        app->setPresentNum(3);
        // The flag marks the app as still to be claimed, which is what puts it on the list.
        app->setGettableFlag(1);
        manager->save(app);
    }
    EXPECT_EQ(GameModel::getAppToApps()->count(), 2u);
    EXPECT_EQ(text(GameModel::getAppId("Puzzle")), "id-Puzzle");
    // Claiming takes Puzzle off the list but keeps its row, as the SQL query at the end shows.
    GameModel::setAppToAppFlag("Puzzle");
    engine::Array* offered = GameModel::getAppToApps();
    ASSERT_EQ(offered->count(), 1u);
    EXPECT_EQ(text(offered->at<AppToApp>(0)->getPacakgeName()), "com.example.Runner");
    EXPECT_EQ(queryRows("SELECT package FROM AppToApp WHERE name = 'Puzzle'"),
              (std::vector<std::vector<std::string>>{{"com.example.Puzzle"}}));
}

TEST_F(GameModelQueries, PresentsUntilClaimed) {
    PresentManager* manager = PresentManager::create();
    Present* present = Present::create();
    present->setPresentId(engine::String::create("501"));
    present->setPresentStr(engine::String::create("Five jewels"));
    present->setPresentStrJa(engine::String::create("ジュエル5個"));
    present->setPresentGettableFlag(1);
    present->setPresentNum(5);
    present->setPresentType(1);
    manager->save(present);

    ASSERT_EQ(GameModel::getPresents()->count(), 1u);
    EXPECT_EQ(GameModel::getPresentNum("501"), 5);
    EXPECT_EQ(text(GameModel::getPresentStr("501")), "Five jewels");
    // Both texts are stored with the present and the choice is made on reading, so the same row
    // now answers in Japanese.
    engine::Device::setLanguage("ja");
    EXPECT_EQ(text(GameModel::getPresentStr("501")), "ジュエル5個");
    // Claiming by id empties the list of open presents.
    GameModel::setPresentFlag("501");
    EXPECT_EQ(GameModel::getPresents()->count(), 0u);
    // An id that was never saved reads as 0 presents and a null text.
    EXPECT_EQ(GameModel::getPresentNum("502"), 0);
    EXPECT_EQ(GameModel::getPresentStr("502"), nullptr);
}

}  // namespace
