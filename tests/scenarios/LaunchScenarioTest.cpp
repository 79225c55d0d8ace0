#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/KavostaProcess.h"

namespace fs = std::filesystem;

namespace {

class LaunchScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kavosta-launch-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    KavostaRun play(const std::string& platform, const std::string& script) {
        std::ofstream(path("script.txt")) << script;
        return runKavosta({"--headless", "--platform", platform, "--language", "en", "--data-dir",
                           path("data"), "--seed", "1", "--script", path("script.txt")});
    }

    nlohmann::json readJson(const std::string& name) const {
        std::ifstream in(path(name));
        return nlohmann::json::parse(in, nullptr, false);
    }

    // Row counts of the tables the first start fills, by table name.
    std::map<std::string, long> rowCounts() const {
        std::map<std::string, long> counts;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path("data/new.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            for (const char* table : {"PlayerParameter", "EnemyData", "AreaData", "StageData",
                                      "WavaData", "PartyData"}) {
                sqlite3_stmt* statement = nullptr;
                std::string sql = std::string("select count(*) from ") + table;
                if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                    sqlite3_step(statement) == SQLITE_ROW)
                    counts[table] = sqlite3_column_int64(statement, 0);
                sqlite3_finalize(statement);
            }
        }
        sqlite3_close(db);
        return counts;
    }

    fs::path dir_;
};

std::string topLayerClass(const nlohmann::json& scene) {
    if (!scene.is_object() || scene["children"].empty())
        return "";
    return scene["children"].back()["class"].get<std::string>();
}

}  // namespace

TEST_F(LaunchScenario, AndroidShowsTheSplashThenTheMenuAndFillsTheDatabaseOnce) {
    std::string script = "wait 0.2\ndump " + path("splash.json") + "\nscreenshot " +
                         path("splash.png") + "\nwait 1\ndump " + path("menu.json") +
                         "\nscreenshot " + path("menu.png") + "\nlog " + path("run.log") + "\n";
    KavostaRun run = play("android", script);
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

    EXPECT_EQ(topLayerClass(readJson("splash.json")), "SplashScene");
    EXPECT_EQ(topLayerClass(readJson("menu.json")), "MenuScene");
    EXPECT_TRUE(fs::exists(path("splash.png")));
    EXPECT_TRUE(fs::exists(path("menu.png")));

    std::map<std::string, long> first = rowCounts();
    EXPECT_EQ(first["PlayerParameter"], 17);
    for (const char* table : {"EnemyData", "AreaData", "StageData", "WavaData", "PartyData"})
        EXPECT_GT(first[table], 0) << table;
    EXPECT_EQ(first["AreaData"], 20);
    EXPECT_EQ(first["StageData"], 100);

    std::ifstream log(path("run.log"));
    std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find("preloadEffect System_BtnPush.wav"), std::string::npos);
    EXPECT_NE(logText.find("playBackgroundMusic BGM_Start.mp3"), std::string::npos);

    KavostaRun again = play("android", "wait 1\n");
    ASSERT_EQ(again.exitCode, 0) << again.errorOutput;
    EXPECT_EQ(rowCounts(), first);
}

TEST_F(LaunchScenario, IosStartsOnTheMenuWithoutTheSplash) {
    KavostaRun run = play("ios", "dump " + path("first.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    EXPECT_EQ(topLayerClass(readJson("first.json")), "MenuScene");
    EXPECT_EQ(rowCounts()["PlayerParameter"], 17);
}

TEST_F(LaunchScenario, AFailingCommandNamesItsLine) {
    KavostaRun run = play("ios", "wait 0.1\n# a comment\ntap-text No Such Button\nwait 1\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errorOutput.find("line 3: no visible menu item shows \"No Such Button\""),
              std::string::npos)
        << run.errorOutput;

    KavostaRun typo = play("ios", "wiat 1\n");
    EXPECT_EQ(typo.exitCode, 2);
    EXPECT_NE(typo.errorOutput.find("line 1: unknown command 'wiat'"), std::string::npos);
}
