#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScenarioTest.h"
#include "support/DumpSearch.h"
#include "support/KavostaProcess.h"

namespace {

class BattleScenario : public ScenarioTest {
  protected:
    BattleScenario() : ScenarioTest("battle") {}

    KavostaRun play(const std::vector<std::string>& options, const std::string& script) {
        std::vector<std::string> arguments = {"--headless", "--language", "en", "--data-dir",
                                              path("data"), "--seed",     "7"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return playScript(arguments, script);
    }
};

// Every node of the class, depth first.
nlohmann::json battleState(const nlohmann::json& scene) {
    return scene["children"].back()["state"];
}

}  // namespace

// A fresh player's stage 1-1 on an Android phone: four waves, a hint before each of the
// first three, forced spins, the result box and its OK back to the menu. A fresh player's
// symbols are worth 1 (weak), 2 (normal), 4 (strong), 6 (cure) and 17 (gold).
TEST_F(BattleScenario, FreshPlayerBeatsStageOneOneWithTheHintsAndKeepsTheRewards) {
    const std::string script =
        "wait 0.5\n"
        "dump " +
        path("start.json") +
        "\n"
        "tap-text OK\n"
        // Six weak symbols on no line hit the slime alone for 6; three golds give 51.
        "spin 000 444 000\n"
        "wait 0.3\n"
        "dump " +
        path("hit.json") +
        "\n"
        "wait 4\n"
        "dump " +
        path("after.json") +
        "\n"
        // Nine strong symbols, five lines: 9 x 32 x 4 = 1152 on every enemy.
        "spin 222 222 222\n"
        "wait 4\n"
        "dump " +
        path("wave2.json") +
        "\n"
        "tap-text OK\n"
        // Nine weak symbols, five lines: 288 on both enemies.
        "spin 000 000 000\n"
        "wait 0.3\n"
        "dump " +
        path("group.json") +
        "\n"
        "wait 4\n"
        "tap-text OK\n"
        "spin 111 111 111\n"
        "wait 4\n"
        "spin 222 222 222\n"
        "wait 4\n"
        "dump " +
        path("end.json") +
        "\n"
        "wait 3\n"
        "dump " +
        path("result.json") +
        "\n"
        "tap-text OK\n"
        "wait 1\n"
        "dump " +
        path("menu.json") +
        "\n"
        "log " +
        path("run.log") + "\n";
    KavostaRun run = play({"--platform", "android", "--battle", "0", "0"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

    nlohmann::json start = readJson("start.json");
    EXPECT_EQ(start["children"].back()["class"], "MainScene");
    EXPECT_EQ(battleState(start)["currentWave"], 1);
    EXPECT_EQ(battleState(start)["maxWave"], 4);
    EXPECT_EQ(nodesOf(start, "ZelkAlertView").size(), 1u);

    std::vector<nlohmann::json> hit = nodesOf(readJson("hit.json"), "Enemy");
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_EQ(hit[0]["state"]["damage"], 6);

    nlohmann::json after = readJson("after.json");
    std::vector<nlohmann::json> slime = nodesOf(after, "Enemy");
    ASSERT_EQ(slime.size(), 1u);
    EXPECT_EQ(slime[0]["state"]["hitPoint"], 12 - 6);
    EXPECT_EQ(slime[0]["state"]["damage"], 0);
    EXPECT_EQ(nodesOf(after, "StageBar")[0]["state"]["gold"], 51);
    // The slime struck back once: 60 - 7.
    EXPECT_EQ(nodesOf(after, "LabelOnMeter")[0]["state"]["meterStatusNum"], 53);

    nlohmann::json wave2 = readJson("wave2.json");
    EXPECT_EQ(battleState(wave2)["currentWave"], 2);
    EXPECT_EQ(nodesOf(wave2, "Enemy").size(), 2u);
    EXPECT_EQ(nodesOf(wave2, "ZelkAlertView").size(), 1u);

    std::vector<nlohmann::json> group = nodesOf(readJson("group.json"), "Enemy");
    ASSERT_EQ(group.size(), 2u);
    for (const nlohmann::json& enemy : group)
        EXPECT_EQ(enemy["state"]["damage"], 288);

    nlohmann::json end = readJson("end.json");
    EXPECT_EQ(battleState(end)["currentWave"], 4);
    EXPECT_TRUE(nodesOf(end, "Enemy").empty());
    const int64_t barGold = nodesOf(end, "StageBar")[0]["state"]["gold"];

    nlohmann::json result = readJson("result.json");
    std::vector<nlohmann::json> box = nodesOf(result, "ResultLayer");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]["scale"][0], 1.0);
    std::vector<std::string> texts;
    for (const nlohmann::json& label : nodesOf(box[0], "ScaleLabelBMFont"))
        texts.push_back(label.value("text", ""));
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(barGold)), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "A new stage is open!"), texts.end());

    EXPECT_EQ(readJson("menu.json")["children"].back()["class"], "MenuScene");
    // A fresh player's 100 gold, the bar's gold and stage 1-1's 12 experience points.
    EXPECT_EQ(queryInteger("SELECT value FROM PlayerParameter WHERE name = 'Gold'"), 100 + barGold);
    EXPECT_EQ(queryInteger("SELECT value FROM PlayerParameter WHERE name = 'Exp'"), 12);
    EXPECT_EQ(queryInteger("SELECT clearFlag FROM StageData WHERE area = 0 AND stage = 0"), 1);
    EXPECT_EQ(queryInteger("SELECT unlock FROM StageData WHERE area = 0 AND stage = 1"), 1);

    std::ifstream log(path("run.log"));
    std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find("playBackgroundMusic BGM_Boss_0.mp3"), std::string::npos);
    EXPECT_NE(logText.find("playEffect Slot_Align.wav"), std::string::npos);
    EXPECT_NE(logText.find("playBackgroundMusic BGM_Clear.mp3"), std::string::npos);
    EXPECT_NE(logText.find("postScore 1 \"kavosta.leaderboard.level\""), std::string::npos);
}

TEST_F(BattleScenario, EndlessModeStartsWithItsOwnLabelsAndMusic) {
    KavostaRun run = play({"--battle", "777", "777"}, "wait 0.5\ndump " + path("endless.json") +
                                                          "\nlog " + path("run.log") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    nlohmann::json scene = readJson("endless.json");
    EXPECT_EQ(battleState(scene)["isEndless"], true);
    EXPECT_EQ(battleState(scene)["maxWave"], 9999999);
    std::vector<std::string> texts;
    for (const nlohmann::json& label : nodesOf(nodesOf(scene, "StageBar")[0], "ScaleLabelBMFont"))
        texts.push_back(label.value("text", ""));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "STAGE ENDLESS"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "BATTLE 1"), texts.end());
    const size_t enemies = nodesOf(scene, "Enemy").size();
    EXPECT_TRUE(enemies == 2 || enemies == 3) << enemies;
    std::ifstream log(path("run.log"));
    std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find("playBackgroundMusic BGM_Boss_1.mp3"), std::string::npos);
}

TEST_F(BattleScenario, NoDrawRefusesScreenshotsAndSpinRefusesWithoutABattle) {
    KavostaRun noDraw =
        play({"--battle", "0", "0", "--no-draw"}, "wait 1\nscreenshot " + path("x.png") + "\n");
    EXPECT_EQ(noDraw.exitCode, 1);
    EXPECT_NE(noDraw.errorOutput.find("line 2: no screenshot with --no-draw"), std::string::npos)
        << noDraw.errorOutput;

    KavostaRun menu = play({"--no-draw"}, "wait 1\nspin\n");
    EXPECT_EQ(menu.exitCode, 1);
    EXPECT_NE(menu.errorOutput.find("line 2: spin: the reels did not roll"), std::string::npos)
        << menu.errorOutput;

    KavostaRun bad = play({}, "spin 006 111 222\n");
    EXPECT_EQ(bad.exitCode, 2);
}

// The result box waits 0.4 s at scale 0 before it grows: its OK is not there for a script
// until the box is in view. The first run taps in that pause (the dump proves the box is
// still unseen) and must stop at that line; the second taps once it has grown and leaves.
// Both are a fresh player's stage 1-1 as above.
TEST_F(BattleScenario, TheResultBoxOkCannotBeTappedBeforeTheBoxHasGrown) {
    const std::string lastBlow =
        "wait 0.5\ntap-text OK\nspin 000 444 000\nwait 4\nspin 222 222 222\nwait 4\n"
        "tap-text OK\nspin 000 000 000\nwait 4\ntap-text OK\nspin 111 111 111\nwait 4\n"
        "spin 222 222 222\n";
    const int tapLine = static_cast<int>(std::count(lastBlow.begin(), lastBlow.end(), '\n')) + 3;
    auto resultScale = [&](const std::string& dump) {
        const std::vector<nlohmann::json> box = nodesOf(readJson(dump), "ResultLayer");
        return box.size() == 1 ? box[0]["scale"][0].get<double>() : -1.0;
    };

    // After the last spin the box is added at 3.75 s, stays at scale 0 until about 4.1 s and
    // is at full size from 4.45 s.
    KavostaRun early = play({"--no-draw", "--battle", "0", "0"},
                            lastBlow + "wait 3.9\ndump " + path("early.json") +
                                "\ntap-text OK\nwait 1\ndump " + path("never.json") + "\n");
    ASSERT_EQ(resultScale("early.json"), 0.0) << "the tap was not tried while the box was unseen";
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_NE(early.errorOutput.find("line " + std::to_string(tapLine) +
                                     ": no visible menu item shows \"OK\""),
              std::string::npos)
        << early.errorOutput;
    EXPECT_FALSE(std::filesystem::exists(path("never.json")));

    // The box stored the clear as it was built: a fresh player again, hints and all.
    std::filesystem::remove_all(path("data"));
    KavostaRun late = play({"--no-draw", "--battle", "0", "0"},
                           lastBlow + "wait 4.6\ndump " + path("late.json") +
                               "\ntap-text OK\nwait 1\ndump " + path("menu.json") + "\n");
    ASSERT_EQ(late.exitCode, 0) << late.errorOutput;
    EXPECT_EQ(resultScale("late.json"), 1.0);
    EXPECT_EQ(readJson("menu.json")["children"].back()["class"], "MenuScene");
}

// A player past stage 1-1 loses stage 1-2 doing nothing but collect gold, continues for
// one of the five jewels a fresh player has, then gives up from the pause screen.
TEST_F(BattleScenario, ADefeatContinuedForAJewelThenGivenUpStoresNothingElse) {
    const std::string win =
        "wait 0.5\ntap-text OK\nspin 000 444 000\nwait 4\nspin 222 222 222\nwait 4\n"
        "tap-text OK\nspin 000 000 000\nwait 4\ntap-text OK\nspin 111 111 111\nwait 4\n"
        "spin 222 222 222\nwait 7\n"
        "tap-text OK\nwait 1\n";
    ASSERT_EQ(play({"--no-draw", "--battle", "0", "0"}, win).exitCode, 0);
    const int64_t gold = queryInteger("SELECT value FROM PlayerParameter WHERE name = 'Gold'");
    ASSERT_EQ(queryInteger("SELECT clearFlag FROM StageData WHERE area = 0 AND stage = 0"), 1);

    // Sevens out of line and gold: no attack, and the first wave's toadstool strikes 21 a
    // turn, so the party of 60 falls on the third.
    std::string lose = "wait 0.5\n";
    for (int turn = 0; turn < 3; ++turn)
        lose += "spin 555 444 444\n";
    lose += "wait 4\ndump " + path("defeat.json") + "\ntap-text OK\nwait 1.5\ndump " +
            path("continued.json") +
            "\n"
            // The pause button in the top right corner.
            "tap 300 548\nwait 0.5\ndump " +
            path("paused.json") + "\ntap-text Give Up\nwait 1\ndump " + path("menu.json") +
            "\nlog " + path("run.log") + "\n";
    KavostaRun run = play({"--no-draw", "--battle", "0", "1"}, lose);
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

    nlohmann::json defeat = readJson("defeat.json");
    ASSERT_EQ(nodesOf(defeat, "ZelkAlertView").size(), 1u);
    EXPECT_EQ(nodesOf(defeat, "LabelOnMeter")[0]["state"]["meterStatusNum"], 0);
    nlohmann::json continued = readJson("continued.json");
    EXPECT_TRUE(nodesOf(continued, "ZelkAlertView").empty());
    EXPECT_EQ(nodesOf(continued, "LabelOnMeter")[0]["state"]["meterStatusNum"], 60);
    EXPECT_EQ(nodesOf(readJson("paused.json"), "PauseLayer").size(), 1u);
    EXPECT_EQ(readJson("menu.json")["children"].back()["class"], "MenuScene");

    EXPECT_EQ(queryInteger("SELECT value FROM PlayerParameter WHERE name = 'Jewel'"), 4);
    EXPECT_EQ(queryInteger("SELECT value FROM PlayerParameter WHERE name = 'Gold'"), gold);
    EXPECT_EQ(queryInteger("SELECT clearFlag FROM StageData WHERE area = 0 AND stage = 1"), 0);
    std::ifstream log(path("run.log"));
    std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find("trackLog \"Event\" \"useJewel\" \"continueGame\" \"continueGame\""),
              std::string::npos);
    EXPECT_NE(logText.find("playEffect System_Dead.wav"), std::string::npos);
}
