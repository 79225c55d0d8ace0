/*
 * Checks that spent hearts return by the stored recovery time while the game is in the background.
 * Several runs share one data folder and one fixed clock, so each battle start adds to what the
 * previous run stored. The last run dumps the menu before and after a simulated absence, and the
 * helpers search those JSON trees for the player's state box and its label texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScenarioTest.h"
#include "support/KavostaProcess.h"

namespace {

// Kept as text because it is passed on as a command line argument; the expectations convert it to
// a number to add seconds.
constexpr const char* kNow = "1767000000";

class MenuScenario : public ScenarioTest {
  protected:
    MenuScenario() : ScenarioTest("menu") {}

    KavostaRun play(const std::string& platform, const std::string& script) {
        return playScript({"--headless", "--platform", platform, "--language", "en", "--data-dir",
                           path("data"), "--seed", "3", "--now", kNow},
                          script);
    }
};

// The first node of the class, depth first; null when there is none.
nlohmann::json firstOf(const nlohmann::json& node, const std::string& className) {
    // The node itself is tested before its children, and the search stops at the first match. Each
    // node visited needs a "children" array, even an empty one, since a const lookup cannot add a
    // missing key.
    if (node.value("class", "") == className)
        return node;
    for (const nlohmann::json& child : node["children"])
        if (nlohmann::json found = firstOf(child, className); !found.is_null())
            return found;
    return nullptr;
}

// The text of every label under the node, in drawing order.
std::vector<std::string> texts(const nlohmann::json& node) {
    std::vector<std::string> found;
    // The lambda calls itself, which needs a named std::function captured by reference rather than
    // auto.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
        if (n.contains("text"))
            found.push_back(n["text"].get<std::string>());
        for (const nlohmann::json& child : n["children"])
            walk(child);
    };
    walk(node);
    return found;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

// Three starts of stage 1-1, each run left in its battle, leave two hearts; 25 minutes in
// the background bring two of the three back, counted from the stored time alone.
TEST_F(MenuScenario, HeartsComeBackWhileTheGameIsInTheBackground) {
    const std::string startFirstStage =
        "tap-text Stage1. Greenwood Meadow\n"
        "wait 0.5\n"
        "tap-text Stage 1 - 1\n"
        "wait 1\n";
    ASSERT_EQ(play("ios", "wait 0.5\ntap-text OK\nwait 0.5\n" + startFirstStage).exitCode, 0);
    // Only the first run has the OK to tap; the two repeats reach the area list through the tab at
    // 32 75 instead.
    for (int run = 0; run < 2; ++run) {
        KavostaRun again = play("ios", "wait 0.5\ntap 32 75\nwait 0.5\n" + startFirstStage);
        ASSERT_EQ(again.exitCode, 0) << again.errorOutput;
    }

    KavostaRun run = play("ios",
                          "wait 0.5\n"
                          "dump " +
                              path("before.json") +
                              "\n"
                              "background\n"
                              "clock 1500\n"
                              "foreground\n"
                              "wait 0.5\n"
                              "dump " +
                              path("after.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    nlohmann::json before = firstOf(readJson("before.json"), "PlayerStateBox");
    nlohmann::json after = firstOf(readJson("after.json"), "PlayerStateBox");
    ASSERT_FALSE(before.is_null());
    ASSERT_FALSE(after.is_null());
    EXPECT_EQ(before["state"]["heart"], 2);
    // Three missing hearts at 600 seconds each put the full recovery at 1800 seconds after the
    // fixed time, with the next heart due in 600.
    EXPECT_EQ(before["state"]["recoverTime"], std::stoll(kNow) + 1800);
    EXPECT_TRUE(contains(texts(before), "(Next in 10m 0s)"));
    // Of the 1800 seconds 1500 have passed, so 300 remain: one heart is still missing and due in 5
    // minutes. The stored end time must not move when hearts are credited.
    EXPECT_EQ(after["state"]["heart"], 4);
    EXPECT_EQ(after["state"]["recoverTime"], std::stoll(kNow) + 1800);
    EXPECT_TRUE(contains(texts(after), "(Next in 5m 0s)"));
}
