/*
 * Starts the game as a separate process and checks what a launch leaves behind: the scene on top,
 * the filled database, the call log, the exit code and the standard error text. Scripted runs go
 * through play, which hands one data folder to each start within a test, so a second start meets
 * the database the first one wrote. The scene dumps are read back as JSON and reduced to the class
 * of the top layer, while the database is queried directly once the process has ended. The test of
 * unwritable storage bypasses play and starts the game without a script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "ScenarioTest.h"
#include "support/KavostaProcess.h"

namespace fs = std::filesystem;

namespace {

class LaunchScenario : public ScenarioTest {
  protected:
    LaunchScenario() : ScenarioTest("launch") {}

    KavostaRun play(const std::string& platform, const std::string& script) {
        return playScript({"--headless", "--platform", platform, "--language", "en", "--data-dir",
                           path("data"), "--seed", "1"},
                          script);
    }

    // Row counts of the tables the first start fills, by table name.
    std::map<std::string, long> rowCounts() const {
        // A table whose count comes back negative gets no entry, so the map tells it apart from an
        // empty table, which is entered as 0.
        std::map<std::string, long> counts;
        for (const char* table :
             {"PlayerParameter", "EnemyData", "AreaData", "StageData", "WavaData", "PartyData"}) {
            const int64_t count = queryInteger(std::string("select count(*) from ") + table);
            if (count >= 0)
                counts[table] = static_cast<long>(count);
        }
        return counts;
    }
};

// The last child of the scene is the layer on top. A dump that is no object, or has no children,
// gives an empty string, so the comparison fails with a readable message instead of an exception.
std::string topLayerClass(const nlohmann::json& scene) {
    if (!scene.is_object() || scene["children"].empty())
        return "";
    return scene["children"].back()["class"].get<std::string>();
}

}  // namespace

TEST_F(LaunchScenario, AndroidShowsTheSplashThenTheMenuAndFillsTheDatabaseOnce) {
    // The first dump falls 0.2 seconds into the script and the second after 1.2 seconds in all, so
    // the change from splash to menu has to happen between the two.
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
    // Indexing the map with a missing table yields 0, so a table that was never created fails here
    // just as an empty one does.
    for (const char* table : {"EnemyData", "AreaData", "StageData", "WavaData", "PartyData"})
        EXPECT_GT(first[table], 0) << table;
    EXPECT_EQ(first["AreaData"], 20);
    EXPECT_EQ(first["StageData"], 100);

    std::ifstream log(path("run.log"));
    std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find("preloadEffect System_BtnPush.wav"), std::string::npos);
    EXPECT_NE(logText.find("playBackgroundMusic BGM_Start.mp3"), std::string::npos);

    // The second start uses the same data folder; equal counts show that it neither filled the
    // tables again nor emptied them.
    KavostaRun again = play("android", "wait 1\n");
    ASSERT_EQ(again.exitCode, 0) << again.errorOutput;
    EXPECT_EQ(rowCounts(), first);
}

TEST_F(LaunchScenario, IosStartsOnTheMenuWithoutTheSplash) {
    // The dump is the first command, with no wait before it, so a splash shown even briefly at the
    // start would be caught.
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

// A folder that takes no write, on a first start and on a later one, and a data folder
// that is a regular file: the game refuses to start, with one line and exit 3, instead of
// playing on with nothing kept.
TEST_F(LaunchScenario, AStoreThatCannotBeWrittenRefusesToStartWithOneLine) {
    const std::vector<std::string> options = {"--headless", "--no-draw", "--data-dir",
                                              path("data"), "--frames",  "1"};
    // Enough for a line of standard error, far too little for a page of the database.
    constexpr long kBytes = 2048;

    KavostaRun first = runKavostaWithFileSizeLimit(options, kBytes);
    EXPECT_EQ(first.exitCode, 3);
    EXPECT_EQ(first.errorOutput, "GameModel: " + path("data") +
                                     "/new.db cannot be written; nothing of the start-up "
                                     "was stored\n");

    // Starting over without the limit gives a complete database, whose gold is noted so that the
    // refused later start can be shown to leave it unchanged.
    fs::remove_all(path("data"));
    ASSERT_EQ(runKavosta(options).exitCode, 0);
    const int64_t gold = queryInteger("SELECT value FROM PlayerParameter WHERE name = 'Gold'");
    KavostaRun later = runKavostaWithFileSizeLimit(options, kBytes);
    EXPECT_EQ(later.exitCode, 3);
    EXPECT_EQ(std::count(later.errorOutput.begin(), later.errorOutput.end(), '\n'), 1)
        << later.errorOutput;
    EXPECT_NE(later.errorOutput.find("cannot be written"), std::string::npos) << later.errorOutput;
    EXPECT_EQ(queryInteger("SELECT value FROM PlayerParameter WHERE name = 'Gold'"), gold);

    // The temporary stream closes at the end of this statement, so the regular file is in place
    // before the game is started on it.
    std::ofstream(path("file")) << "not a folder";
    KavostaRun file = runKavosta({"--headless", "--no-draw", "--data-dir", path("file")});
    EXPECT_EQ(file.exitCode, 3);
    EXPECT_EQ(file.errorOutput, "kavosta: the data folder is not usable (cannot create " +
                                    path("file") + "/: File exists); the game does not start\n");
}
