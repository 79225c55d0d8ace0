/*
 * Exercises the SQLite record store from the first creation of its tables to recovery from a
 * broken file. ScratchTableManager supplies tables whose columns and script a test chooses, while
 * the game's managers and GameModel bring their own. Most tests write through a manager and read
 * back with plain SQL through queryRows() and queryInteger(), so an error in a manager's reading
 * cannot hide one in its writing. The recovery tests damage the file first, then let GameModel
 * open it and look at the log, the file moved aside and the new contents.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "FreshDataDirTest.h"
#include "data/AppToAppManager.h"
#include "data/AreaDataManager.h"
#include "data/EnemyDataManager.h"
#include "data/GameModel.h"
#include "data/PartyDataManager.h"
#include "data/PlayerParameterManager.h"
#include "data/PlayerPrameter.h"
#include "data/PresentManager.h"
#include "data/StageDataManager.h"
#include "data/WaveDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Clock.h"
#include "kit/DatabaseConnections.h"
#include "kit/ZelkBaseEntity.h"
#include "kit/ZelkBaseManager.h"
#include "kit/ZelkJSON.h"

namespace {

namespace fs = std::filesystem;

// A table of the kit alone: the columns, the script run after creation and the columns
// addColumn() adds are the test's.
class ScratchTableManager : public ZelkBaseManager {
  public:
    // The settings are stored before init() because it reads table_ at once. When create()
    // returns, the table has been made and its script has run, so tests can query it directly.
    static ScratchTableManager* create(std::string table, std::string columns,
                                       std::string script = {},
                                       std::vector<std::string> laterColumns = {}) {
        auto* manager = new ScratchTableManager();
        manager->table_ = std::move(table);
        manager->columns_ = std::move(columns);
        manager->script_ = std::move(script);
        manager->laterColumns_ = std::move(laterColumns);
        return engine::finishCreate(manager, manager->init());
    }

    // The file and table names have to be set before the base init(), which works on that table.
    // new.db is the game's own database file, so queryRows() sees these tables too.
    bool init() override {
        setDatabaseFileName("new.db");
        setTableName(table_);
        return ZelkBaseManager::init();
    }
    // Empty columns report success without making a table, which is how a test gets a manager for
    // a table that does not exist.
    bool createTable() override {
        return columns_.empty() || createTableWithTableSetting(columns_);
    }
    // No script name counts as success, so a table can start without rows.
    bool runAfterCreateTableOnce() override { return script_.empty() || runSQLFile(script_); }
    // The counter lets a test see when a failed save() fell back on adding columns.
    bool addColumn() override {
        ++addColumnCalls;
        engine::Array* columns = engine::Array::create();
        for (const std::string& column : laterColumns_)
            columns->addObject(engine::String::create(column));
        return addColumnWithArray(columns);
    }

    int addColumnCalls = 0;

  private:
    ScratchTableManager() = default;
    std::string table_, columns_, script_;
    std::vector<std::string> laterColumns_;
};

// The record has no id, so save() treats it as new and inserts it.
ZelkBaseEntity* note(const std::string& name) {
    ZelkBaseEntity* record = ZelkBaseEntity::create();
    record->setObject(engine::String::create(name), "name");
    return record;
}

std::string textOf(engine::Dictionary* row, const std::string& key) {
    engine::String* value = row ? row->stringForKey(key) : nullptr;
    return value ? value->getString() : "<none>";
}

using RecordStore = FreshDataDirTest;

// Called for the side effect of create() alone: a missing table is made and its script run, and a
// table already there is left as it is.
void makeEveryGameTable() {
    PlayerParameterManager::create();
    AppToAppManager::create();
    AreaDataManager::create();
    EnemyDataManager::create();
    PartyDataManager::create();
    PresentManager::create();
    StageDataManager::create();
    WaveDataManager::create();
}

TEST_F(RecordStore, FirstStartMakesNewDbWithEveryTableAndRunsTheScriptOncePerTable) {
    makeEveryGameTable();
    ASSERT_TRUE(fs::is_regular_file(databasePath()));

    // Names are compared letter for letter and in the order in which the table declares its
    // columns.
    const std::vector<std::pair<std::string, std::vector<std::string>>> tables = {
        {"AppToApp", {"id", "name", "jaName", "package", "appId", "presentNum", "gettableFlag"}},
        {"AreaData", {"id", "area", "name", "jaName", "unlock", "clearFlag"}},
        {"EnemyData", {"id", "name", "jaName", "type", "area", "hp", "atack"}},
        {"PartyData", {"id", "name", "jaName", "abilityName", "abilityJaName", "type", "level"}},
        {"PlayerParameter", {"id", "name", "value"}},
        {"Present",
         {"id", "presentId", "presentStr", "presentStrJa", "presentGettableFlag", "presentNum",
          "presentType"}},
        {"StageData", {"id", "area", "stage", "wave", "exp", "gold", "unlock", "clearFlag"}},
        {"WavaData", {"id", "stage", "wave", "type"}},
    };
    for (const auto& [table, expected] : tables) {
        std::vector<std::string> columns;
        // Index 1 of a table_info row is the column's name and index 5 its place in the primary
        // key, so the check on [0][5] below says that id, the first column, is the key.
        for (const auto& row : queryRows("PRAGMA table_info(" + table + ")"))
            columns.push_back(row[1]);
        EXPECT_EQ(columns, expected) << table;
        EXPECT_EQ(queryRows("PRAGMA table_info(" + table + ")")[0][5], "1") << table;
    }
    EXPECT_EQ(queryInteger("SELECT count(*) FROM ScriptRuns"), 8);

    // Later starts only look the tables up.
    engine::AutoreleasePool::instance().drain();
    makeEveryGameTable();
    // The eight tables left one row each. A second start that ran the script again would bring the
    // count to 16.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM ScriptRuns"), 8);
}

TEST_F(RecordStore, SavingASelectedRowUpdatesItInPlace) {
    PlayerParameterManager* manager = PlayerParameterManager::create();
    // The pattern holds just a name, so that is all the select compares. The row it finds carries
    // its id, and that id makes save() update instead of insert.
    PlayerPrameter* pattern = PlayerPrameter::create();
    pattern->setName(engine::String::create("Jewel"));
    auto* row = dynamic_cast<PlayerPrameter*>(manager->selectWithEntity(pattern)->lastObject());
    ASSERT_NE(row, nullptr);
    row->setValue(77);
    EXPECT_EQ(manager->save(row), row);
    // The table starts with 17 rows; an insert in place of the update would make it 18.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PlayerParameter"), 17);
    EXPECT_EQ(queryInteger("SELECT value FROM PlayerParameter WHERE name = 'Jewel'"), 77);
}

TEST_F(RecordStore, SavingARecordWithoutIdTwiceInsertsTwoRowsAndReturnsTheLater) {
    ScratchTableManager* manager = ScratchTableManager::create("Notes", "name nvarchar(32)");
    ZelkBaseEntity* record = note("same");
    // A plain insert returns another record that carries the new id and leaves the one passed in
    // without any. The second save therefore finds no id again and inserts row 2.
    ZelkBaseEntity* first = manager->save(record);
    ZelkBaseEntity* second = manager->save(record);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getId(), 1);
    EXPECT_EQ(second->getId(), 2);
    EXPECT_EQ(record->objectForKey("id"), nullptr);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM Notes WHERE name = 'same'"), 2);
}

TEST_F(RecordStore, AnyTextIsStoredAndMatchedExactly) {
    ScratchTableManager* manager = ScratchTableManager::create("Notes", "name nvarchar(32)");
    // Quotes, semicolons, format directives, a line feed, Japanese text, an empty string and
    // trailing blanks: each would come back changed, or break the statement, if it were pasted
    // into SQL or a format string unescaped.
    const std::vector<std::string> values = {
        "O'Brien",     "'); DROP TABLE Notes; --",
        "%s %d %n %%", "\"double\" quotes",
        "semi;colon",  "line\nfeed",
        "草原の'竜'",  "",
        "trailing  ",  "a = 'b' AND 1=1",
    };
    // Each value is stored, compared with what save() returns, then looked up. Exactly one match
    // means that "trailing  " keeps its blanks and that the empty string is a real condition, not
    // a missing one.
    for (const std::string& value : values) {
        ZelkBaseEntity* stored = manager->save(note(value));
        EXPECT_EQ(textOf(stored, "name"), value);
        engine::Array* matches = manager->selectWithEntity(note(value));
        ASSERT_EQ(matches->count(), 1u) << value;
        EXPECT_EQ(textOf(matches->at<ZelkBaseEntity>(0), "name"), value);
    }
    // The clause on its own finds the same row, with and without the id.
    for (const std::string& value : values) {
        ZelkBaseEntity* pattern = note(value);
        engine::Array* byPattern = manager->selectWithEntity(pattern);
        engine::Array* byClause = manager->selectWithWhere(manager->createWhereFromEntity(pattern));
        ASSERT_EQ(byClause->count(), 1u) << value;
        EXPECT_EQ(byClause->at<ZelkBaseEntity>(0)->getId(),
                  byPattern->at<ZelkBaseEntity>(0)->getId());
        // The id is copied from the row found, so the clause now holds two conditions that must
        // agree on the same row.
        pattern->setObject(byPattern->at<ZelkBaseEntity>(0)->stringForKey("id"), "id");
        EXPECT_EQ(manager->selectWithWhere(manager->createWhereFromEntity(pattern))->count(), 1u);
    }
    EXPECT_EQ(queryInteger("SELECT count(*) FROM Notes"), static_cast<int64_t>(values.size()));
    EXPECT_EQ(queryRows("SELECT name FROM Notes WHERE id = 1")[0][0], "O'Brien");
    ZelkBaseEntity* quoted = note("O'Brien");
    quoted->setObject(engine::String::create("1"), "id");
    // The quote inside the value is doubled, as SQL requires. Conditions follow the order in which
    // the keys were set, here name and then id, and are joined by AND.
    EXPECT_EQ(manager->createWhereFromEntity(quoted), "name = 'O''Brien' AND id = '1'");
    EXPECT_EQ(manager->createWhereFromEntity(ZelkBaseEntity::create()), "");

    // One row goes by pattern and one by clause, which leaves 10 - 2 = 8. That the other rows
    // survive shows that both texts were compared as data and not run as SQL.
    EXPECT_TRUE(manager->deleteWithEntity(note("'); DROP TABLE Notes; --")));
    EXPECT_TRUE(manager->deleteWithWhere(manager->createWhereFromEntity(note("a = 'b' AND 1=1"))));
    EXPECT_EQ(queryInteger("SELECT count(*) FROM Notes"), static_cast<int64_t>(values.size()) - 2);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM Notes WHERE name = 'O''Brien'"), 1);
}

TEST_F(RecordStore, AnEmptyPatternOrAMissingTableSelectsNothing) {
    ScratchTableManager* notes = ScratchTableManager::create("Notes", "name nvarchar(32)");
    notes->save(note("one"));
    // A record without keys has no conditions, and that must not come to mean every row: the
    // select finds nothing, the delete reports false and the saved row stays.
    EXPECT_EQ(notes->selectWithEntity(ZelkBaseEntity::create())->count(), 0u);
    EXPECT_FALSE(notes->deleteWithEntity(ZelkBaseEntity::create()));
    EXPECT_EQ(notes->selectAll()->count(), 1u);

    // create() succeeds here because empty columns skip the creation. The selects then return an
    // empty array and not null, so a caller can count without a check.
    ScratchTableManager* missing = ScratchTableManager::create("NoSuchTable", "");
    EXPECT_FALSE(missing->checkTable());
    EXPECT_EQ(missing->selectAll()->count(), 0u);
    EXPECT_EQ(missing->selectWithEntity(note("one"))->count(), 0u);
}

TEST_F(RecordStore, SaveTriesOnceMoreAfterAddColumnThenGivesUp) {
    // The table as an older version made it; the newer manager knows one more column.
    ScratchTableManager::create("Notes", "name nvarchar(32)");
    // Notes exists already, so the longer column list is not applied and mood is still missing.
    // addColumn() is not called at this point either; it waits for a save that fails.
    ScratchTableManager* manager = ScratchTableManager::create(
        "Notes", "name nvarchar(32), mood nvarchar(32)", {}, {"mood nvarchar(32)"});
    ASSERT_EQ(manager->addColumnCalls, 0);

    ZelkBaseEntity* record = note("new column");
    record->setObject(engine::String::create("glad"), "mood");
    // The first try fails on mood, addColumn() adds it and the second try stores the row. On this
    // path save() returns the record passed in, not a new one with an id.
    EXPECT_EQ(manager->save(record), record);
    EXPECT_EQ(manager->addColumnCalls, 1);
    EXPECT_EQ(queryRows("SELECT name, mood FROM Notes"),
              (std::vector<std::vector<std::string>>{{"new column", "glad"}}));

    // The later columns do not include colour, so the second try fails as well. addColumn() ran
    // once more, from 1 to 2, and no row was added. The record comes back here too, so this return
    // value does not tell a late success from a failure.
    ZelkBaseEntity* hopeless = note("no such column");
    hopeless->setObject(engine::String::create("x"), "colour");
    EXPECT_EQ(manager->save(hopeless), hopeless);
    EXPECT_EQ(manager->addColumnCalls, 2);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM Notes"), 1);
    EXPECT_EQ(manager->save(nullptr), nullptr);
}

TEST_F(RecordStore, ScriptRunsEachLineWithASemicolonByItself) {
    // Row 2 is split over two lines: the first half has no semicolon and the second is no
    // statement by itself, so neither stores anything. Rows 3 and 4 share a line and both run. The
    // insert into Missing fails without stopping the script, and the last line runs although no
    // line break ends it.
    writeResource("notes.sql",
                  "INSERT INTO Notes (id, name) VALUES (1, 'one');\n"
                  "INSERT INTO Notes (id, name)\n"
                  "VALUES (2, 'two');\n"
                  "INSERT INTO Notes (id, name) VALUES (3, 'three'); INSERT INTO Notes (id, name) "
                  "VALUES (4, 'four');\n"
                  "INSERT INTO Missing (x) VALUES (1);\n"
                  "INSERT INTO Notes (id, name) VALUES (5, 'after a failure');");
    ScratchTableManager::create("Notes", "name nvarchar(32)", "notes.sql");
    EXPECT_EQ(queryRows("SELECT id FROM Notes"),
              (std::vector<std::vector<std::string>>{{"1"}, {"3"}, {"4"}, {"5"}}));
}

TEST_F(RecordStore, RecordTextAndJsonConstruction) {
    ZelkBaseEntity* record = note("x");
    record->setObject(engine::String::create("3"), "id");
    // Each pair is written as " key = value :", in the order the keys were set, which explains the
    // leading blank and the closing colon.
    EXPECT_EQ(record->toString(), " name = x : id = 3 :");
    EXPECT_EQ(record->getId(), 3);
    // A record without an id reports 0, which cannot be mistaken for a stored row here, as ids
    // start at 1.
    EXPECT_EQ(ZelkBaseEntity::create()->getId(), 0);

    nlohmann::json json = {{"id", 42}, {"name", "ignored"}};
    // Although called on record, this returns a different object and leaves record with its id of
    // 3. The base entity takes the id from the JSON and drops the name.
    ZelkBaseEntity* made = record->initWithJson(ZelkJSON::createWithJson(&json));
    ASSERT_NE(made, record);
    EXPECT_EQ(made->allKeys(), std::vector<std::string>{"id"});
    EXPECT_EQ(made->getId(), 42);
    EXPECT_EQ(record->getId(), 3);
}

TEST_F(RecordStore, AnUnreadableDatabaseIsMovedAsideAndAFreshOneMade) {
    // A file of one repeated letter lacks the SQLite header, so the first attempt to use it fails.
    const std::string garbage(4096, 'G');
    std::ofstream(databasePath(), std::ios::binary) << garbage;
    std::vector<std::string> logLines;
    engine::setLogSink([&](const std::string& line) { logLines.push_back(line); });
    // The clock is fixed because its seconds become the suffix of the file moved aside.
    engine::Clock::set(1'700'000'000);

    // This first access meets the bad file, moves it away and makes a new store, so it already
    // reads the starting value 5. The write after it lands in the new file.
    int64_t hearts = GameModel::getPPValue("Heart");
    GameModel::setPPValue("Gold", 12);
    engine::setLogSink(nullptr);

    EXPECT_EQ(hearts, 5);
    EXPECT_EQ(GameModel::getPPValue("Gold"), 12);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("new.db.corrupt-1700000000"), std::string::npos) << logLines[0];
    fs::path aside = dataDir() / "new.db.corrupt-1700000000";
    // The old file must survive byte for byte: it is set aside, not emptied or deleted.
    std::ifstream in(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PlayerParameter"), 17);
}

TEST_F(RecordStore, ADatabaseWithDamagedDataIsMovedAsideAtStart) {
    GameModel::setPPValue("Gold", 12);
    engine::AutoreleasePool::instance().drain();
    // The game ends: its log is folded into the file, which then holds the whole store.
    DatabaseConnections::closeAll();
    // The schema on the first page stays sound; every page after it is garbage.
    const auto size = fs::file_size(databasePath());
    // There has to be something beyond the first 4096 bytes to damage, and the subtraction below
    // must not wrap around.
    ASSERT_GT(size, 4096u);
    {
        // Opening for both reading and writing keeps the existing bytes, where writing alone would
        // truncate the file. The length stays the same, and the inner block closes the stream
        // before the database is opened again.
        std::fstream file(databasePath(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(4096);
        file << std::string(size - 4096, 'G');
    }
    std::vector<std::string> logLines;
    engine::setLogSink([&](const std::string& line) { logLines.push_back(line); });
    engine::Clock::set(1'700'000'001);

    // With a sound first page the file still looks like a database, so the damage is found by
    // checking the data, as the log line below confirms.
    GameModel::checkDatabase();
    int64_t gold = GameModel::getPPValue("Gold");
    int64_t hearts = GameModel::getPPValue("Heart");
    // The second check meets the new, sound database and must not move or log anything, hence the
    // single log line expected.
    GameModel::checkDatabase();
    engine::setLogSink(nullptr);

    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("quick check"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("new.db.corrupt-1700000001"), std::string::npos) << logLines[0];
    EXPECT_TRUE(fs::is_regular_file(dataDir() / "new.db.corrupt-1700000001"));
    // The seed's values: the player starts over.
    EXPECT_EQ(gold, 1000);
    EXPECT_EQ(hearts, 5);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PlayerParameter"), 17);
}

TEST_F(RecordStore, ADirectoryInPlaceOfTheDatabaseIsReportedOnce) {
    // A directory cannot be opened as a database. Unlike a damaged file it is not moved aside, as
    // the last check shows.
    fs::create_directories(databasePath());
    std::vector<std::string> logLines;
    engine::setLogSink([&](const std::string& line) { logLines.push_back(line); });
    GameModel::checkDatabase();
    GameModel::setPPValue("Gold", 12);
    int64_t gold = GameModel::getPPValue("Gold");
    engine::setLogSink(nullptr);

    // With no store the write is lost and the read gives 0, not the 1000 a new database starts
    // with. Three calls met the problem, yet just one line is logged.
    EXPECT_EQ(gold, 0);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(databasePath().string()), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("nothing is stored"), std::string::npos) << logLines[0];
    EXPECT_TRUE(fs::is_directory(databasePath()));
}

}  // namespace
