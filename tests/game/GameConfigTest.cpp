/*
 * Checks which file GameConfig reads, how it falls back to its defaults and how much it logs. A
 * test puts a config.json into the private resource folder, or points KAVOSTA_CONFIG elsewhere,
 * and then reads through reloaded(), so that the shared instance takes in what was just written.
 * The fixture gathers the engine's log lines in logLines_, which the tests count and search. The
 * last test stands apart from the fixture and compares the shipped file with
 * GameConfig::defaults().
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "FreshDataDirTest.h"
#include "engine/base/Log.h"
#include "kit/GameConfig.h"

namespace {

class GameConfigTest : public FreshDataDirTest {
  protected:
    void SetUp() override {
        FreshDataDirTest::SetUp();
        // The sink captures this fixture object, so TearDown has to remove it before the object is
        // destroyed.
        engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }
    void TearDown() override {
        // The shared instance outlives the test, so it is reloaded last, once the variable is gone
        // and the base class has put the file lookup back. An earlier reload would leave this
        // test's values in it.
        unsetenv("KAVOSTA_CONFIG");
        engine::setLogSink(nullptr);
        FreshDataDirTest::TearDown();
        GameConfig::instance().reload();
    }
    GameConfig& reloaded() {
        GameConfig::instance().reload();
        return GameConfig::instance();
    }
    std::vector<std::string> logLines_;
};

TEST_F(GameConfigTest, AMissingOrMalformedFileGivesTheDefaultsWithOneLineNamingIt) {
    EXPECT_EQ(reloaded().getString("leaderboardLevelId"), "kavosta.leaderboard.level");
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("config.json"), std::string::npos) << logLines_[0];

    // An object cut off before its brace, valid JSON that is not an object, and an empty file.
    for (const char* text : {"{\"leaderboardLevelId\": \"x\"", "[\"leaderboardLevelId\"]", ""}) {
        logLines_.clear();
        writeResource("config.json", text);
        EXPECT_EQ(reloaded().getString("leaderboardLevelId"), "kavosta.leaderboard.level") << text;
        ASSERT_EQ(logLines_.size(), 1u) << text;
        EXPECT_NE(logLines_[0].find((resourceDir() / "config.json").string()), std::string::npos);
    }
}

TEST_F(GameConfigTest, AValueOfTheWrongTypeGivesThatKeysDefaultAndNeverItsValue) {
    writeResource("config.json", R"({
        "makerWebUrl": "https://maker.invalid/",
        "serverApiKey": ["not-a-string-SECRET"],
        "leaderboardLevelId": 5,
        "desktopInstalledApps": ["game.one", 3, "game.two"],
        "sandboxStorePrices": {"kavosta.jewel.1": "$1", "kavosta.jewel.5": 5},
        "sandboxStoreOutcome": "hold",
        "someoneElsesKey": true
    })");
    GameConfig& config = reloaded();
    EXPECT_EQ(config.getString("makerWebUrl"), "https://maker.invalid/");
    EXPECT_EQ(config.getString("serverApiKey"), "");
    EXPECT_EQ(config.getString("leaderboardLevelId"), "kavosta.leaderboard.level");
    // Lists and maps lose only the elements of the wrong type: the 3 goes and both names around it
    // stay, and the map keeps one price of two.
    EXPECT_EQ(config.getStringList("desktopInstalledApps"),
              (std::vector<std::string>{"game.one", "game.two"}));
    EXPECT_EQ(config.getStringMap("sandboxStorePrices"),
              (std::map<std::string, std::string>{{"kavosta.jewel.1", "$1"}}));
    EXPECT_EQ(config.getString("sandboxStoreOutcome"), "hold");
    EXPECT_EQ(config.getString("someoneElsesKey"), "");
    EXPECT_EQ(logLines_.size(), 2u);
    // The rejected serverApiKey value carries this marker, so a log line that echoed the value
    // would be caught.
    for (const std::string& line : logLines_)
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(GameConfigTest, KavostaConfigNamesAnotherFile) {
    writeResource("config.json", R"({"gameWebUrl": "https://resources.invalid/"})");
    std::string other = (dataDir() / "other.json").string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // reload.
    std::ofstream(other) << R"({"gameWebUrl": "https://other.invalid/"})";
    setenv("KAVOSTA_CONFIG", other.c_str(), 1);
    EXPECT_EQ(reloaded().getString("gameWebUrl"), "https://other.invalid/");

    // A relative name is the file beside the working folder, never one on the search paths.
    writeResource("other.json", R"({"gameWebUrl": "https://resources.invalid/"})");
    std::filesystem::path saved = std::filesystem::current_path();
    // The working folder belongs to the whole process, so the value is kept in a local and the
    // folder restored before the comparison.
    std::filesystem::current_path(dataDir());
    setenv("KAVOSTA_CONFIG", "other.json", 1);
    std::string relative = reloaded().getString("gameWebUrl");
    std::filesystem::current_path(saved);
    EXPECT_EQ(relative, "https://other.invalid/");
}

// The shipped file sets every key the game knows, with the type the game reads.
TEST(ShippedGameConfig, HoldsEveryKeyWithItsType) {
    std::ifstream in(KAVOSTA_SOURCE_DIR "/Resources/HD/config.json");
    // With exceptions off, a missing or malformed file parses to a discarded value, which the
    // object check below rejects.
    nlohmann::json shipped = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(shipped.is_object());
    for (const auto& [key, fallback] : GameConfig::defaults().items()) {
        ASSERT_TRUE(shipped.contains(key)) << key;
        EXPECT_EQ(shipped[key].type(), fallback.type()) << key;
    }
    // Every default key was found above, so equal sizes mean the shipped file has no further keys.
    EXPECT_EQ(shipped.size(), GameConfig::defaults().size());
}

}  // namespace
