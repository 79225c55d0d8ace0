/*
 * Buys one jewel pack from the menu on the Android platform setting and checks that a repeated
 * store result does not add jewels twice. The fixture makes a folder for the test, runs the game
 * there on a script, and reads the call log and the database afterwards. A first run creates the
 * database and gives the starting balance; a second run on the same data folder makes the
 * purchase.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/KavostaProcess.h"

namespace fs = std::filesystem;

namespace {

class ShopScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kavosta-shop-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, so the first
        // start really is a first start.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    KavostaRun play(const std::string& script) {
        // Replaces the script of the previous run, while the data folder next to it is kept.
        std::ofstream(path("script.txt")) << script;
        return runKavosta({"--headless", "--platform", "android", "--language", "en", "--data-dir",
                           path("data"), "--script", path("script.txt")});
    }

    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    long long storedJewels() const {
        // Stays -1 unless the file opens, the query compiles and a row is found, so a failed read
        // is not mistaken for 0 jewels.
        long long jewels = -1;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path("data/new.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            // The order matters: the statement is stepped only after it was prepared successfully.
            if (sqlite3_prepare_v2(db, "select value from PlayerParameter where name = 'Jewel'", -1,
                                   &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                jewels = sqlite3_column_int64(statement, 0);
            // Does nothing for a null statement, so it also covers a query that failed to compile.
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return jewels;
    }

    static std::size_t count(const std::string& text, const std::string& line) {
        std::size_t found = 0;
        for (std::size_t at = text.find(line); at != std::string::npos;
             at = text.find(line, at + 1))
            ++found;
        return found;
    }

    fs::path dir_;
};

}  // namespace

// The sandbox store sells the pack; the store delivering its result a second time adds nothing.
TEST_F(ShopScenario, APackBoughtFromTheMenuIsStoredOnce) {
    KavostaRun first = play("wait 1\ntap-text OK\nwait 0.5\n");
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    const long long before = storedJewels();
    // Stops here if the balance could not be read, since -1 + 5 would be a meaningless target
    // below.
    ASSERT_GE(before, 0);

    // The wait after choosing the pack leaves time for the store's own answer, so the native line
    // is the second delivery. The log comes last to include both.
    KavostaRun run = play(
        "wait 1\n"
        "tap 224 75\n"
        "wait 0.5\n"
        "tap-text 5 Jewel Pack\n"
        "wait 0.5\n"
        "native Zelk/InAppPurchase/ZelkInAppPurchase purchaseResult true kavosta.jewel.5\n"
        "log " +
        path("run.log") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    // One pack adds 5; crediting the repeat as well would give 10.
    EXPECT_EQ(storedJewels(), before + 5);
    const std::string log = read("run.log");
    EXPECT_EQ(count(log, "platform Zelk/InAppPurchase/ZelkInAppPurchase getPruchasableItemList"),
              6u)
        << log;
    // The closing quote and newline keep longer product ids such as kavosta.jewel.50 out of the
    // count.
    EXPECT_EQ(count(log,
                    "platform Zelk/InAppPurchase/ZelkInAppPurchase purchaseItem "
                    "\"kavosta.jewel.5\"\n"),
              1u)
        << log;
    // The repeat must be reported as dropped, while the run itself still ends with exit code 0.
    EXPECT_NE(run.errorOutput.find("dropped a purchase result for kavosta.jewel.5"),
              std::string::npos);
}
