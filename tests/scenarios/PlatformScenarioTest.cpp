#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/KavostaProcess.h"

namespace fs = std::filesystem;

namespace {

class PlatformScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kavosta-platform-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    KavostaRun play(const std::string& script) {
        std::ofstream(path("script.txt")) << script;
        return runKavosta({"--headless", "--platform", "linux", "--language", "en", "--data-dir",
                           path("data"), "--script", path("script.txt")});
    }

    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    long long storedJewels() const {
        long long jewels = -1;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path("data/new.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "select value from PlayerParameter where name = 'Jewel'", -1,
                                   &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                jewels = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return jewels;
    }

    fs::path dir_;
};

std::size_t countOf(const std::string& text, const std::string& line) {
    std::size_t found = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++found;
    return found;
}

TEST_F(PlatformScenario, TheMenusPageViewIsInTheCallLogAndTheAnalyticsFile) {
    KavostaRun run = play("wait 1\nlog " + path("run.log") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    EXPECT_NE(
        read("run.log").find(
            "platform Zelk/Tracker/ZelkTracker trackLog \"ContentView\" \"MenuScene\" \"\" \"\"\n"),
        std::string::npos)
        << read("run.log");

    std::istringstream lines(read("data/analytics.jsonl"));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    EXPECT_EQ(event["type"], "ContentView");
    EXPECT_EQ(event["category"], "MenuScene");
}

TEST_F(PlatformScenario, TheRunnerAnswersForThePlatformSide) {
    KavostaRun run = play(
        "wait 1\n"
        "native Zelk/AdKit/ZelkAdKit movieRewardsCompleted true\n"
        "native Zelk/InAppPurchase/ZelkInAppPurchase purchaseResult true kavosta.jewel.5\n");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    EXPECT_NE(run.errorOutput.find("dropped a purchase result for kavosta.jewel.5"),
              std::string::npos)
        << run.errorOutput;

    struct Refusal {
        const char* command;
        const char* reason;
    };
    const Refusal refusals[] = {
        {"store-complete success", "line 2: the sandbox store holds no purchase"},
        {"store-complete maybe", "line 2: store-complete takes success or failure"},
        {"native Zelk/AdKit/ZelkAdKit movieRewardsCompleted yes", "does not fit (Z)V"},
        {"native Zelk/AdKit/ZelkAdKit movieRewardsCompleted", "takes 1 arguments"},
        {"native Zelk/AdKit/ZelkAdKit noSuchNative true", "no native"},
    };
    for (const Refusal& refusal : refusals) {
        KavostaRun refused = play(std::string("wait 0.1\n") + refusal.command + "\n");
        EXPECT_EQ(refused.exitCode, 1) << refusal.command;
        EXPECT_NE(refused.errorOutput.find(refusal.reason), std::string::npos)
            << refused.errorOutput;
    }
}

// The sandbox store sells the pack; the store delivering its result a second time adds nothing.
TEST_F(PlatformScenario, APackBoughtFromTheMenuIsStoredOnce) {
    KavostaRun first = play("wait 1\ntap-text OK\nwait 0.5\n");
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    const long long before = storedJewels();
    ASSERT_GE(before, 0);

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
    EXPECT_EQ(storedJewels(), before + 5);
    const std::string log = read("run.log");
    EXPECT_EQ(countOf(log, "ZelkInAppPurchase getPruchasableItemList"), 6u) << log;
    EXPECT_EQ(countOf(log, "ZelkInAppPurchase purchaseItem \"kavosta.jewel.5\"\n"), 1u) << log;
    EXPECT_NE(run.errorOutput.find("dropped a purchase result for kavosta.jewel.5"),
              std::string::npos);
}

}  // namespace
