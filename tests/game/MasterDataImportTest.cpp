/*
 * Checks the import of the CSV files into the database, from splitting a line to a process killed
 * in the middle of a table. Most tests write or remove a resource file, call
 * GameModel::importMasterData() and count rows with SQL that bypasses the game's code. Calling it
 * again stands for the next start of the game, which fills tables that are still empty and leaves
 * filled ones alone. Other tests provoke failures with a trigger and a file size limit, or watch
 * the folder for opened files.
 */
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FreshDataDirTest.h"
#include "data/AreaDataManager.h"
#include "data/EnemyDataManager.h"
#include "data/GameModel.h"
#include "data/PartyDataManager.h"
#include "data/PlayerParameterManager.h"
#include "data/StageDataManager.h"
#include "data/WaveDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
using MasterDataImport = FreshDataDirTest;

// The cast is unchecked, so the array must hold engine strings only.
std::vector<std::string> texts(engine::Array* strings) {
    std::vector<std::string> result;
    for (engine::Ref* object : *strings)
        result.push_back(static_cast<engine::String*>(object)->getString());
    return result;
}

// Splitting ",a,,b," gives just "a" and "b", so a field's position depends on the empty ones
// before it. A lone carriage return counts as a piece.
TEST(CsvSplit, DropsEveryEmptyPiece) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a,b,c", {"a", "b", "c"}}, {",a,,b,", {"a", "b"}}, {"", {}}, {",,,", {}},
        {"single", {"single"}},     {"a,\r", {"a", "\r"}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(texts(GameModel::split(text, ',')), pieces) << '"' << text << '"';
    // This test has no fixture whose teardown would drain the pool, so it does so itself.
    engine::AutoreleasePool::instance().drain();
}

TEST_F(MasterDataImport, FirstStartFillsTheFiveTablesFromTheirFiles) {
    GameModel::importMasterData();
    EXPECT_EQ(queryInteger("SELECT count(*) FROM EnemyData"), 8);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM AreaData"), 3);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM StageData"), 10);
    // The table is spelled WavaData, although its file is WaveData.csv.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM WavaData"), 6);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PartyData"), 4);
    EXPECT_EQ(queryRows("SELECT name, jaName, type, area, hp, atack FROM EnemyData WHERE id = 2"),
              (Rows{{"Bat", "コウモリ", "1", "0", "40", "7"}}));
    // The ids asked for from here on equal the row counts above (3, 10, 6 and 4), so these are the
    // last rows, which shows that each of those files was read to its end.
    EXPECT_EQ(queryRows("SELECT area, name, jaName, unlock, clearFlag FROM AreaData WHERE id = 3"),
              (Rows{{"2", "Desert", "砂漠", "0", "0"}}));
    EXPECT_EQ(queryRows("SELECT area, stage, wave, exp, gold, unlock, clearFlag FROM StageData "
                        "WHERE id = 10"),
              (Rows{{"1", "4", "4", "50", "500", "0", "0"}}));
    EXPECT_EQ(queryRows("SELECT stage, wave, type FROM WavaData WHERE id = 6"),
              (Rows{{"1", "1", "2"}}));
    EXPECT_EQ(queryRows("SELECT name, jaName, abilityName, abilityJaName, type, level FROM "
                        "PartyData WHERE id = 4"),
              (Rows{{"Knight", "騎士", "Valor", "武勇", "3", "0"}}));
}

TEST_F(MasterDataImport, LinesAreReadWithTheFormatsQuirks) {
    // An empty field is dropped and the rest move left; a line one field short is skipped.
    writeResource("EnemyData.csv", "1,Slime,,1,0,30,5,9\n2,Slime,,1,0,30,5\n");
    // Carriage returns, blank lines and trailing line feeds add no row and no digit.
    writeResource("AreaData.csv", "0,0,Grassland,草原,1,0\r\n\r\n\n1,1,Forest,森,0,0\r\n\n\n");
    // A number field that does not start with a digit reads 0; extra fields are ignored.
    writeResource("PartyData.csv", "0,Sage,賢者,Wisdom,知恵,0,lvl3,extra,fields\n");
    // A file of nothing but line feeds gives an empty table.
    writeResource("WaveData.csv", "\n\n");
    GameModel::importMasterData();

    // The first line splits into 1, Slime, 1, 0, 30, 5, 9, which puts 1 in jaName and 30 in area.
    // The second has only six pieces left and adds no row.
    EXPECT_EQ(queryRows("SELECT name, jaName, type, area, hp, atack FROM EnemyData"),
              (Rows{{"Slime", "1", "0", "30", "5", "9"}}));
    EXPECT_EQ(queryRows("SELECT area, name, jaName, unlock, clearFlag FROM AreaData"),
              (Rows{{"0", "Grassland", "草原", "1", "0"}, {"1", "Forest", "森", "0", "0"}}));
    EXPECT_EQ(queryRows("SELECT name, type, level FROM PartyData"), (Rows{{"Sage", "0", "0"}}));
    EXPECT_EQ(queryInteger("SELECT count(*) FROM WavaData"), 0);
}

TEST_F(MasterDataImport, AMissingFileLeavesItsTableEmptyUntilAStartFindsIt) {
    // One missing file must not keep the other tables from being filled.
    removeResource("StageData.csv");
    GameModel::importMasterData();
    EXPECT_EQ(queryInteger("SELECT count(*) FROM StageData"), 0);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM EnemyData"), 8);
    writeResource("StageData.csv", "0,0,0,1,10,100,0,0\n");
    GameModel::importMasterData();
    EXPECT_EQ(queryInteger("SELECT count(*) FROM StageData"), 1);
    // Still 8 and not 16: the second start fills StageData only and does not import the enemies
    // again.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM EnemyData"), 8);
}

TEST_F(MasterDataImport, ATableWhoseInsertsAllFailIsRolledBackWithOneLogLine) {
    // The table has to exist before a trigger can be put on it.
    EnemyDataManager::create();
    // queryRows() serves here to run a statement that returns no rows. The trigger makes each
    // insert into EnemyData fail and leaves the other tables alone.
    queryRows(
        "CREATE TRIGGER refuse BEFORE INSERT ON EnemyData BEGIN SELECT RAISE(ABORT, 'no'); "
        "END");
    std::vector<std::string> logLines;
    engine::setLogSink([&](const std::string& line) { logLines.push_back(line); });
    GameModel::importMasterData();
    // The sink refers to a local vector, so it is removed before an assertion can leave the
    // function.
    engine::setLogSink(nullptr);

    EXPECT_EQ(queryInteger("SELECT count(*) FROM EnemyData"), 0);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM AreaData"), 3);
    // Eight rows are refused, but the table is reported once.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("EnemyData.csv"), std::string::npos) << logLines[0];

    // The failed attempt must leave nothing that marks the table as done, so the next start fills
    // it.
    queryRows("DROP TRIGGER refuse");
    GameModel::importMasterData();
    EXPECT_EQ(queryInteger("SELECT count(*) FROM EnemyData"), 8);
}

// The names of the resource files something opened while the action ran.
std::set<std::string> filesOpenedDuring(const std::filesystem::path& directory,
                                        const std::function<void()>& action) {
    // Non-blocking, so that read() fails once the queued events are used up and ends the loop
    // below instead of waiting for more.
    int watch = inotify_init1(IN_NONBLOCK);
    // The watch has to be in place before the action runs; files opened earlier are not reported.
    inotify_add_watch(watch, directory.c_str(), IN_OPEN);
    action();
    std::set<std::string> names;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + length;) {
            auto* event = reinterpret_cast<inotify_event*>(at);
            // An event about the folder itself carries no name.
            if (event->len > 0)
                names.insert(event->name);
            // Records vary in length: the header is followed by len bytes of padded name.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    return names;
}

TEST_F(MasterDataImport, ASecondStartReadsNoFile) {
    std::set<std::string> first = filesOpenedDuring(resourceDir(), GameModel::importMasterData);
    for (const char* file :
         {"EnemyData.csv", "AreaData.csv", "StageData.csv", "WaveData.csv", "PartyData.csv"})
        EXPECT_TRUE(first.count(file)) << file;
    engine::AutoreleasePool::instance().drain();

    std::set<std::string> second = filesOpenedDuring(resourceDir(), GameModel::importMasterData);
    // The message is built only when the check fails, so begin() is never dereferenced on an empty
    // set.
    EXPECT_TRUE(second.empty()) << *second.begin();
    EXPECT_EQ(queryInteger("SELECT count(*) FROM EnemyData"), 8);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM PartyData"), 4);
}

TEST_F(MasterDataImport, AStartThatDiesHalfWayThroughATableLeavesItEmptyForTheNext) {
    // The 400 names alone take over 26,000 bytes, well beyond the 8,192 the child may add. Each
    // row has its own number as its area, which the last checks use.
    constexpr int kEnemies = 400;
    std::string enemies;
    for (int i = 0; i < kEnemies; ++i)
        enemies += std::to_string(i) + ",Enemy" + std::string(60, 'x') + std::to_string(i) +
                   ",ja,0," + std::to_string(i) + ",10,1\n";
    writeResource("EnemyData.csv", enemies);
    // The tables and the player parameters exist before the import, as on a real start.
    PlayerParameterManager::create();
    // The tables are created before the file is measured, so the child's allowance goes on rows
    // and not on creating them.
    EnemyDataManager::create();
    AreaDataManager::create();
    StageDataManager::create();
    WaveDataManager::create();
    PartyDataManager::create();
    engine::AutoreleasePool::instance().drain();

    // The child may grow the file by two pages: far less than the enemy rows need, so
    // the kernel kills it with SIGXFSZ while it writes them.
    auto limit = static_cast<rlim_t>(std::filesystem::file_size(databasePath()) + 2 * 4096);
    // Only the child gets the limit. The parent keeps its own and plays the next start.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        GameModel::importMasterData();
        // Reached only if the import survives. _exit() ends the child without running the rest of
        // the test program, and the parent then fails on the missing signal.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
        << "the import was expected to die on the file size limit, status " << status;

    // Rows the child had written before it was killed must not be visible, otherwise the next
    // start would take the table for filled.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM EnemyData"), 0);
    GameModel::importMasterData();
    EXPECT_EQ(queryInteger("SELECT count(*) FROM EnemyData"), kEnemies);
    // 400 rows with 400 different areas mean that each line was stored exactly once.
    EXPECT_EQ(queryInteger("SELECT count(DISTINCT area) FROM EnemyData"), kEnemies);
    // Three areas, however far the child got before it died.
    EXPECT_EQ(queryInteger("SELECT count(*) FROM AreaData"), 3);
}

}  // namespace
