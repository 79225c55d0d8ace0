/*
 * Gives each scenario a private folder, runs the game there on a script and reads back what it
 * left. SetUp must come first, since the other helpers build their paths on the folder it makes.
 * Database helpers open their own connection for one call and close it again, so they are meant
 * for the time between runs. The reading helpers turn failures into empty or marked values for the
 * test to check, while the writing ones report database errors as test failures.
 */
#include "ScenarioTest.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

void ScenarioTest::SetUp() {
    // Process id and test name together keep tests running in parallel out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("kavosta-" + kind_ + "-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder under a reused process id, and its old
    // database would change the outcome.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
}

void ScenarioTest::TearDown() {
    fs::remove_all(dir_);
}

KavostaRun ScenarioTest::playScript(std::vector<std::string> arguments,
                                    const std::string& script) const {
    // The file is closed at the end of this statement, so the game reads a complete script. A
    // second call in the same test overwrites it.
    std::ofstream(path("script.txt")) << script;
    arguments.push_back("--script");
    arguments.push_back(path("script.txt"));
    return runKavosta(arguments);
}

nlohmann::json ScenarioTest::readJson(const std::string& name) const {
    std::ifstream in(path(name));
    // With exceptions off, a missing or malformed file gives a discarded value, which is neither
    // null nor an object.
    return nlohmann::json::parse(in, nullptr, false);
}

std::string ScenarioTest::readFile(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::vector<std::string>> ScenarioTest::queryRows(const std::string& sql,
                                                              const std::string& dataDir) const {
    std::vector<std::vector<std::string>> result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path(dataDir + "/new.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                    const unsigned char* text = sqlite3_column_text(statement, i);
                    // SQL NULL has no text pointer and becomes "", so a caller cannot tell it from
                    // an empty string.
                    row.push_back(text ? reinterpret_cast<const char*>(text) : "");
                }
                result.push_back(row);
            }
        }
        sqlite3_finalize(statement);
    }
    // Also needed when opening failed, since SQLite usually hands out a connection even then.
    sqlite3_close(db);
    return result;
}

void ScenarioTest::markPastTheTutorial(const std::string& dataDir) const {
    sqlite3* db = nullptr;
    // A fatal failure in a helper leaves only the helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path(dataDir + "/new.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db,
                     "update StageData set unlock = 1, clearFlag = 1 where area = 0 and "
                     "stage < 2; update StageData set unlock = 1 where area = 0 and stage = 2",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

int64_t ScenarioTest::queryInteger(const std::string& sql, const std::string& dataDir) const {
    const std::vector<std::vector<std::string>> rows = queryRows(sql, dataDir);
    if (rows.empty() || rows[0].empty())
        return -1;
    // Text that does not start with a number gives 0, not -1.
    return std::strtoll(rows[0][0].c_str(), nullptr, 10);
}

void ScenarioTest::execute(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path("data/new.db").c_str(), &db), SQLITE_OK);
    // Takes several statements separated by semicolons and stops at the first that fails; those
    // before it stay in effect.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}
