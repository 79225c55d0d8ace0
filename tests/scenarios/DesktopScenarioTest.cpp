#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioTest.h"
#include "engine/base/Color.h"
#include "engine/platform/Image.h"
#include "support/DumpSearch.h"
#include "support/KavostaProcess.h"

namespace {

// The desktop game as a player at a keyboard and a mouse meets it.
class DesktopScenario : public ScenarioTest {
  protected:
    DesktopScenario() : ScenarioTest("desktop") {}

    KavostaRun play(const std::string& script, const std::vector<std::string>& extra = {},
                    const std::string& language = "en") {
        std::vector<std::string> arguments = {"--headless", "--platform", "linux",
                                              "--language", language,     "--data-dir",
                                              path("data"), "--seed",     "7"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return playScript(arguments, script);
    }

    // A player past the tutorial with gold to spend, and with every area open when asked.
    void preparePlayer(bool everyArea) {
        ASSERT_EQ(play("wait 1\ntap-text OK\nwait 0.5\n").exitCode, 0);
        execute(
            "update StageData set unlock = 1, clearFlag = 1 where area = 0 and stage < 2;"
            "update StageData set unlock = 1 where area = 0 and stage = 2;"
            "update PlayerParameter set value = 5000 where name = 'Gold';");
        if (everyArea)
            execute("update AreaData set unlock = 1;");
    }

    long long parameter(const std::string& name) {
        return queryInteger("select value from PlayerParameter where name = '" + name + "'");
    }

    // The class names of the top layer's children that are shown (the waiting indicator
    // stays over every page, hidden while nothing is awaited).
    std::vector<std::string> topChildren(const std::string& dump) {
        std::vector<std::string> names;
        const nlohmann::json scene = readJson(dump);
        for (const nlohmann::json& child : scene["children"].back()["children"])
            if (child["visible"].get<bool>())
                names.push_back(child["class"]);
        return names;
    }

    bool shows(const std::string& dump, const std::string& className) {
        return !nodesOf(readJson(dump), className).empty();
    }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace

// Escape presses the back button of the stage list; on the area list, which has none, it is
// the platform's back key: the quit question, whose CANCEL Escape presses too and whose OK
// ends the run right there.
TEST_F(DesktopScenario, EscapeGoesBackThenAsksToQuitAndOkEndsTheRun) {
    preparePlayer(false);
    KavostaRun run = play(joined(
        {"wait 1", "tap 32 75", "wait 0.5", "tap-text Stage1. Greenwood Meadow", "wait 0.5",
         "key Escape", "wait 0.5", "dump " + path("back.json"), "key Escape", "wait 0.5",
         "dump " + path("question.json"), "key Escape", "wait 0.5", "dump " + path("cancel.json"),
         "key Backspace", "wait 0.5", "tap-text OK", "wait 0.5",
         // Never reached: the run ended with the answer.
         "tap-text NOTHING SHOWS THIS"}));
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    EXPECT_EQ(topChildren("back.json").back(), "AreaLayer");
    EXPECT_EQ(topChildren("question.json").back(), "DesktopNotice");
    EXPECT_TRUE(shows("question.json", "ZelkAlertView"));
    EXPECT_FALSE(shows("cancel.json", "ZelkAlertView"));
    EXPECT_EQ(topChildren("cancel.json").back(), "AreaLayer");
}

// In a battle Escape is the pause button's shortcut (and Resume's on the pause screen),
// while the phone's back key still does nothing; Space and Enter stop the reels.
TEST_F(DesktopScenario, InABattleEscapePausesAndResumesAndSpaceStopsTheReels) {
    KavostaRun run = play(
        joined({"wait 0.5", "tap-text OK", "wait 1", "back", "wait 0.2",
                "dump " + path("back.json"), "key Escape", "wait 0.3", "dump " + path("pause.json"),
                "key Escape", "wait 0.3", "dump " + path("resume.json"), "key Space", "wait 0.3",
                "key space", "wait 0.3", "key Enter", "wait 3", "dump " + path("spun.json")}),
        {"--battle", "0", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    EXPECT_FALSE(shows("back.json", "PauseLayer"));
    EXPECT_TRUE(shows("pause.json", "PauseLayer"));
    EXPECT_FALSE(shows("resume.json", "PauseLayer"));
    // How far the battle has come: waves begun, then the monsters' hit points taken.
    auto progress = [&](const std::string& dump) {
        const nlohmann::json scene = readJson(dump);
        int hitPoints = 0;
        for (const nlohmann::json& enemy : nodesOf(scene, "Enemy"))
            hitPoints += enemy["state"]["hitPoint"].get<int>();
        const int wave = nodesOf(scene, "MainScene").at(0)["state"]["currentWave"].get<int>();
        return std::make_pair(wave, -hitPoints);
    };
    EXPECT_LT(progress("resume.json"), progress("spun.json"))
        << "three keys stopped the three reels and the party attacked";
}

TEST_F(DesktopScenario, TheWheelScrollsTheAreaListWithinItsEnds) {
    preparePlayer(true);
    KavostaRun run =
        play(joined({"wait 1", "tap 32 75", "wait 0.5", "dump " + path("top.json"),
                     "wheel 160 300 -2", "dump " + path("down.json"), "wheel 160 300 50",
                     "dump " + path("again.json"), "wheel 10 540 -2", "dump " + path("off.json")}));
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    auto offset = [&](const std::string& dump) {
        return nodesOf(readJson(dump), "ScrollViewEx")
            .at(0)["children"][0]["position"][1]
            .get<double>();
    };
    EXPECT_DOUBLE_EQ(offset("down.json") - offset("top.json"), 48);
    EXPECT_DOUBLE_EQ(offset("again.json"), offset("top.json"));
    EXPECT_DOUBLE_EQ(offset("off.json"), offset("top.json")) << "the pointer was off the list";
}

// Pressing one slot level row and sliding onto the next buys nothing; a tap buys.
TEST_F(DesktopScenario, APressSlidOntoAnotherRowBuysNothing) {
    preparePlayer(false);
    KavostaRun slid = play("wait 1\ntap 96 75\nwait 0.5\ndrag 160 474 160 426 0.3\nwait 0.5\n");
    ASSERT_EQ(slid.exitCode, 0) << slid.errorOutput;
    EXPECT_EQ(parameter("Gold"), 5000);
    EXPECT_EQ(parameter("WeakAtackLevel"), 0);
    EXPECT_EQ(parameter("NormalAtackLevel"), 0);

    ASSERT_EQ(play("wait 1\ntap 96 75\nwait 0.5\ntap 160 426\nwait 0.5\n").exitCode, 0);
    EXPECT_LT(parameter("Gold"), 5000);
    EXPECT_EQ(parameter("NormalAtackLevel"), 1);
}

// The shipped configuration has no store on the desktop: the shop says so in the player's
// language and a tapped pack credits nothing.
TEST_F(DesktopScenario, TheShopOfTheShippedDesktopSellsNothingAndSaysSo) {
    preparePlayer(false);
    struct Case {
        const char* language;
        const char* message;
    };
    for (Case c : {Case{"en", "Purchases are not available here."},
                   Case{"ja", "ここではジュエルを購入できません。"}}) {
        KavostaRun run = play(joined({"wait 1", "tap 224 75", "wait 0.5", "tap 160 450", "wait 1",
                                      "dump " + path("shop.json"), "log " + path("run.log")}),
                              {}, c.language);
        ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
        EXPECT_EQ(parameter("Jewel"), 5) << c.language;
        bool found = false;
        for (const nlohmann::json& label : nodesOf(readJson("shop.json"), "LabelBMFont"))
            found = found || label.value("text", "") == c.message;
        EXPECT_TRUE(found) << c.language;
        EXPECT_EQ(readFile("run.log").find("purchaseItem"), std::string::npos) << c.language;
    }
}

// A window of another shape shows the whole picture between bars, and taps still land.
TEST_F(DesktopScenario, AWideWindowShowsThePictureLetterboxedAndTapsStillPress) {
    preparePlayer(false);
    KavostaRun run = play(joined({"wait 1", "tap 288 75", "wait 0.5",
                                  "screenshot " + path("wide.png"), "dump " + path("menu.json")}),
                          {"--window-size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    EXPECT_EQ(topChildren("menu.json").back(), "SettingLayer");
    engine::Image shot = engine::Image::decodeFile(path("wide.png"));
    ASSERT_EQ(shot.getWidth(), 1280);
    ASSERT_EQ(shot.getHeight(), 720);
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &shot.getPixels()[(static_cast<size_t>(y) * 1280 + x) * 4];
        return engine::Color4B{p[0], p[1], p[2], p[3]};
    };
    for (int x : {0, 200, 430, 850, 1279})
        EXPECT_EQ(pixel(x, 360), (engine::Color4B{0, 0, 0, 255})) << x;
    // The banner at the picture's foot is drawn edge to edge of the letterbox, not beyond.
    const engine::Color4B banner = pixel(640, 700);
    EXPECT_NE(banner, (engine::Color4B{0, 0, 0, 255}));
}

// A run says nothing about what a player need not know: no reel marks, no offline notes;
// --verbose brings them back.
TEST_F(DesktopScenario, TheTerminalStaysQuietUnlessVerbose) {
    const std::string script = "wait 0.5\ntap-text OK\nspin\nwait 1\n";
    KavostaRun quiet = play(script, {"--battle", "0", "0"});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.errorOutput;
    EXPECT_EQ(quiet.errorOutput, "");
    KavostaRun verbose = play(script, {"--battle", "0", "0", "--verbose"});
    ASSERT_EQ(verbose.exitCode, 0) << verbose.errorOutput;
    EXPECT_NE(verbose.errorOutput.find("リール0 "), std::string::npos) << verbose.errorOutput;
    EXPECT_NE(verbose.errorOutput.find("offline, nothing sent"), std::string::npos);
}

// What the game writes is readable as files usually are (the account's settings, the
// player's alone, are checked with the settings store).
TEST_F(DesktopScenario, FilesTheGameWritesGetTheUsualModes) {
    const mode_t mask = umask(0);
    umask(mask);
    KavostaRun run = play("wait 1\ntap-text OK\nwait 0.5\nscreenshot " + path("shot.png") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    auto mode = [](const std::string& file) {
        struct stat info {};
        return stat(file.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
    };
    EXPECT_EQ(mode(path("shot.png")), static_cast<int>(0644 & ~mask));
    EXPECT_EQ(mode(path("data/new.db")), static_cast<int>(0644 & ~mask));
    EXPECT_EQ(mode(path("data/analytics.jsonl")), static_cast<int>(0644 & ~mask));
}
