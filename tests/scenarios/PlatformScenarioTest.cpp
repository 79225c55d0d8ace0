/*
 * Runs the headless game on written scripts and checks how it deals with the platform around it:
 * tracker calls, natives called from a script, and jewel purchases through the sandbox store. The
 * purchase tests start the game once to create its database, edit that database between runs, then
 * start the game again on the same data folder. What a run did is read after it ends, from its
 * exit code and error output, the call log, the node dumps and the SQLite file. The purchase tests
 * share one rule: a purchase is credited once, however often its result arrives.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioTest.h"
#include "support/DumpSearch.h"
#include "support/KavostaProcess.h"

namespace {

class PlatformScenario : public ScenarioTest {
  protected:
    PlatformScenario() : ScenarioTest("platform") {}

    // Options in `extra` follow the fixed ones, and playScript adds the script option after both.
    // Runs within one test share the "data" folder, so a later run continues from what an earlier
    // one stored.
    KavostaRun play(const std::string& script, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments = {"--headless", "--platform", "linux",     "--language",
                                              "en",         "--data-dir", path("data")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return playScript(arguments, script);
    }

    // The shipped configuration with the sandbox store asked for, as tests and development do.
    std::vector<std::string> sandboxStore() {
        // The path is fixed at build time, so the test does not depend on the working directory. A
        // missing or malformed file makes parse throw, which fails the test here and not later in
        // the shop.
        std::ifstream shipped(std::string(KAVOSTA_SOURCE_DIR) + "/Resources/HD/config.json");
        nlohmann::json config = nlohmann::json::parse(shipped);
        config["desktopStore"] = "sandbox";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game is given its path.
        std::ofstream(path("sandbox.json")) << config.dump(2);
        return {"--config", path("sandbox.json")};
    }

    // Gives -1 when the database or the row cannot be read, which the callers' check for at least
    // 0 tells apart from an empty purse.
    long long storedJewels() const {
        return queryInteger("select value from PlayerParameter where name = 'Jewel'");
    }
};

// Every label text under the node, depth first.
void collectTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    // A node's own text goes in before those of its children, so the front of the list is the
    // first label met from the top. The tests rely on this to read an alert's message ahead of its
    // "OK" button.
    if (node.contains("text"))
        texts.push_back(node["text"].get<std::string>());
    if (node.contains("children"))
        for (const nlohmann::json& child : node["children"])
            collectTexts(child, texts);
}

std::vector<std::string> textsOf(const nlohmann::json& node) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return texts;
}

// The shop's jewel balance over a battle (PurchaseLayer::kBalanceTag).
constexpr int kShopBalanceTag = 8;

// Looks at direct children only and takes the first with both the tag and a text. The node must
// have "children" and each child visited a "tag", because operator[] on a const json does not
// handle a missing key.
std::string labelWithTag(const nlohmann::json& node, int tag) {
    for (const nlohmann::json& child : node["children"])
        if (child["tag"] == tag && child.contains("text"))
            return child["text"];
    return "(no label)";
}

// Counts places where `line` starts, so it need not be a whole line. Callers that end it with a
// closing quote and a newline keep "kavosta.jewel.5" from also matching "kavosta.jewel.50".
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
        readFile("run.log").find(
            "platform Zelk/Tracker/ZelkTracker trackLog \"ContentView\" \"MenuScene\" \"\" \"\"\n"),
        std::string::npos)
        << readFile("run.log");

    // The file holds one JSON object per line, and the page view must be the first event written.
    std::istringstream lines(readFile("data/analytics.jsonl"));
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
    // No purchase was made in this run, so the result has nothing to settle. It is reported and
    // dropped, and the run still exits with 0.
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
        // Every command gets its own run, so an exit code of 1 belongs to that command alone.
        KavostaRun refused = play(std::string("wait 0.1\n") + refusal.command + "\n");
        EXPECT_EQ(refused.exitCode, 1) << refusal.command;
        EXPECT_NE(refused.errorOutput.find(refusal.reason), std::string::npos)
            << refused.errorOutput;
    }
}

// The sandbox store sells the pack; the store delivering its result a second time adds nothing.
TEST_F(PlatformScenario, APackBoughtFromTheMenuIsStoredOnce) {
    // This run creates the database that the next two steps change and read.
    KavostaRun first = play("wait 1\ntap-text OK\nwait 0.5\n");
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    markPastTheTutorial();
    const long long before = storedJewels();
    const std::vector<std::string> store = sandboxStore();
    ASSERT_GE(before, 0);

    // The sandbox store answers the purchase during the second half-second wait, and the native
    // line then delivers the same result again. The log is written last so that it holds the calls
    // made for both deliveries.
    KavostaRun run = play(
        "wait 1\n"
        "tap 224 75\n"
        "wait 0.5\n"
        "tap-text 5 Jewel Pack\n"
        "wait 0.5\n"
        "native Zelk/InAppPurchase/ZelkInAppPurchase purchaseResult true kavosta.jewel.5\n"
        "log " +
            path("run.log") + "\n",
        store);
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    // Two deliveries of the 5 pack must add 5, not 10.
    EXPECT_EQ(storedJewels(), before + 5);
    const std::string log = readFile("run.log");
    // The searched text stops at the method name, so calls are counted whatever arguments follow.
    EXPECT_EQ(countOf(log, "ZelkInAppPurchase getPruchasableItemList"), 6u) << log;
    EXPECT_EQ(countOf(log, "ZelkInAppPurchase purchaseItem \"kavosta.jewel.5\"\n"), 1u) << log;
    // Acknowledged once credited, and again for the repeat, so the store stops delivering.
    EXPECT_EQ(countOf(log, "ZelkInAppPurchase finishPurchase \"kavosta.jewel.5\"\n"), 2u) << log;
    EXPECT_NE(run.errorOutput.find("kavosta.jewel.5 was credited already"), std::string::npos);
}

// A player with no jewel loses stage 1-2, goes from the continue question to the shop and
// buys a pack there: the shop over the battle confirms it and shows the new balance, and
// the question asked again counts the jewels bought.
TEST_F(PlatformScenario, APackBoughtFromADefeatIsConfirmedWithTheBalance) {
    ASSERT_EQ(play("wait 1\ntap-text OK\nwait 0.5\n").exitCode, 0);
    // Stage 1-1 is cleared and 1-2 is only unlocked, which is the battle started below as area 0,
    // stage 1. With the purse at 0, the balances after the purchases are simply the packs' sums:
    // 5, then 5 + 1 = 6.
    execute(
        "update StageData set unlock = 1, clearFlag = 1 where area = 0 and stage = 0;"
        "update StageData set unlock = 1 where area = 0 and stage = 1;"
        "update PlayerParameter set value = 0 where name = 'Jewel';");
    std::vector<std::string> options = sandboxStore();
    // The fixed seed keeps the battle the same from run to run, which the number of spins below
    // depends on.
    options.insert(options.end(), {"--seed", "7", "--battle", "0", "1"});
    // Sevens out of line and gold: the party falls on the third turn.
    std::string script = "wait 0.5\n";
    for (int turn = 0; turn < 3; ++turn)
        script += "spin 555 444 444\n";
    // Each dump is taken while the state it records is still on screen: the shop before buying,
    // each confirmation before its OK is tapped, and the question after leaving the shop. Moving a
    // dump past the next tap would record a different screen.
    script += "wait 4\ntap-text OK\nwait 0.5\ntap-text OK\nwait 0.5\ndump " + path("shop.json") +
              "\ntap-text 5 Jewel Pack\nwait 0.5\ndump " + path("bought.json") +
              "\ntap-text OK\nwait 0.3\ntap-text 1 Jewel Pack\nwait 0.5\ndump " +
              path("again.json") + "\ntap-text OK\nwait 0.3\ntap-text < BACK\nwait 0.5\ndump " +
              path("asked.json") + "\n";
    KavostaRun run = play(script, options);
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

    const std::vector<nlohmann::json> shop = nodesOf(readJson("shop.json"), "PurchaseLayer");
    // Asserted and not just expected, since the next line reads the first element.
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(labelWithTag(shop[0], kShopBalanceTag), "0") << "the balance before the purchase";

    const nlohmann::json bought = readJson("bought.json");
    ASSERT_EQ(nodesOf(bought, "PurchaseLayer").size(), 1u);
    // The label must change from 0 to 5 while the confirmation is still open, without the shop
    // being reopened.
    EXPECT_EQ(labelWithTag(nodesOf(bought, "PurchaseLayer")[0], kShopBalanceTag), "5");
    ASSERT_EQ(nodesOf(bought, "ZelkAlertView").size(), 1u);
    // The whole list is compared, so an extra label or button in the alert fails as well.
    EXPECT_EQ(
        textsOf(nodesOf(bought, "ZelkAlertView")[0]),
        (std::vector<std::string>{
            "Thank you!\nYour jewels have been added.\nYou got 5 jewels.\nYou now have 5.", "OK"}));

    const nlohmann::json again = readJson("again.json");
    EXPECT_EQ(labelWithTag(nodesOf(again, "PurchaseLayer")[0], kShopBalanceTag), "6");
    ASSERT_EQ(nodesOf(again, "ZelkAlertView").size(), 1u);
    // The second pack covers the singular wording, "1 jewel", and a balance that builds on the
    // first purchase.
    EXPECT_EQ(textsOf(nodesOf(again, "ZelkAlertView")[0]).front(),
              "Thank you!\nYour jewels have been added.\nYou got 1 jewel.\nYou now have 6.");
    // The file must agree with the label, so the jewels are stored and not merely shown.
    EXPECT_EQ(storedJewels(), 6);

    const nlohmann::json asked = readJson("asked.json");
    // The shop must be gone and one alert left, so the text read next is the question and not a
    // purchase confirmation.
    EXPECT_TRUE(nodesOf(asked, "PurchaseLayer").empty());
    ASSERT_EQ(nodesOf(asked, "ZelkAlertView").size(), 1u);
    const std::string question = textsOf(nodesOf(asked, "ZelkAlertView")[0]).front();
    EXPECT_NE(question.find("You have 6 jewels."), std::string::npos) << question;
}

// A purchase the store has not answered when the game ends is credited at the next start,
// when the store delivers its result, and only once however often it does.
TEST_F(PlatformScenario, APurchaseTheStoreAnswersAtTheNextStartIsCreditedOnce) {
    // With the outcome set to "hold" the store takes a purchase and leaves it unanswered, which
    // lets the game end with the purchase still open.
    std::ofstream(path("config.json")) << nlohmann::json{
        {"storeProductIdPrefix", "kavosta.jewel"},
        {"desktopStore", "sandbox"},
        {"sandboxStorePrices",
         {{"kavosta.jewel.1", "$1"},
          {"kavosta.jewel.5", "$5"},
          {"kavosta.jewel.15", "$15"},
          {"kavosta.jewel.50", "$50"},
          {"kavosta.jewel.100", "$100"},
          {"kavosta.jewel.250", "$250"}}},
        {"sandboxStoreOutcome", "hold"}}.dump();
    // All three runs use the same data folder and configuration, so the open purchase carries over
    // from the second run to the third.
    const std::vector<std::string> options = {"--headless", "--platform", "linux",
                                              "--language", "en",         "--data-dir",
                                              path("data"), "--config",   path("config.json")};
    KavostaRun first = playScript(options, "wait 1\ntap-text OK\nwait 0.5\n");
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    markPastTheTutorial();
    const long long before = storedJewels();

    KavostaRun paid =
        playScript(options, "wait 1\ntap 224 75\nwait 0.5\ntap-text 5 Jewel Pack\nwait 0.5\n");
    ASSERT_EQ(paid.exitCode, 0) << paid.errorOutput;
    // Asking for the pack must not credit it: the balance moves only once a result arrives.
    EXPECT_EQ(storedJewels(), before);
    // State 0 marks a purchase still waiting for its result. There is one such row here, and none
    // after the next run has credited it.
    EXPECT_EQ(queryInteger("select count(*) from StorePurchase where productId = "
                           "'kavosta.jewel.5' and state = 0"),
              1)
        << "recorded before the store was asked";

    // The 5 pack's result comes twice, as a store may repeat it, and one comes for the 50 pack,
    // which was not bought. From a balance of N the run must end at N + 5, not N + 10 or N + 55.
    KavostaRun next = playScript(
        options,
        "wait 1\n"
        "native Zelk/InAppPurchase/ZelkInAppPurchase purchaseResult true kavosta.jewel.5\n"
        "wait 0.1\n"
        "native Zelk/InAppPurchase/ZelkInAppPurchase purchaseResult true kavosta.jewel.5\n"
        "native Zelk/InAppPurchase/ZelkInAppPurchase purchaseResult true kavosta.jewel.50\n"
        "wait 0.1\n"
        "log " +
            path("next.log") + "\n");
    ASSERT_EQ(next.exitCode, 0) << next.errorOutput;
    EXPECT_EQ(storedJewels(), before + 5);
    EXPECT_EQ(queryInteger("select count(*) from StorePurchase where state = 0"), 0);
    const std::string log = readFile("next.log");
    // One acknowledgement goes with the credit and one with the repeat, though the repeat adds no
    // jewels.
    EXPECT_EQ(countOf(log, "finishPurchase \"kavosta.jewel.5\"\n"), 2u) << log;
    EXPECT_EQ(countOf(log, "finishPurchase \"kavosta.jewel.50\"\n"), 0u) << "never asked for";
    EXPECT_NE(next.errorOutput.find("dropped a purchase result for kavosta.jewel.50"),
              std::string::npos);
}

}  // namespace
