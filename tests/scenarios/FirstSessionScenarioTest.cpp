#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioTest.h"
#include "support/DumpSearch.h"
#include "support/KavostaProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr long long kNow = 1767000000;
// Where the session script writes, relative to the folder it is run from by hand.
const std::string kOutputFolder = "first-session/";

// Every row of every table of a database file, each as "Table[row].column" → value.
using Cells = std::map<std::string, std::string>;

// The row's name in a readable form where the table has a natural key.
std::string rowName(const std::string& table, const std::map<std::string, std::string>& row) {
    if (table == "PlayerParameter")
        return row.at("name");
    if (table == "AreaData")
        return "area " + row.at("area");
    if (table == "StageData")
        return "area " + row.at("area") + " stage " + row.at("stage");
    if (table == "PartyData")
        return "type " + row.at("type");
    if (table == "sqlite_sequence")
        return row.at("name");
    return row.count("id") ? "id " + row.at("id") : "?";
}

Cells readCells(const std::string& file) {
    Cells cells;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return cells;
    }
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &list,
                           nullptr) == SQLITE_OK)
        while (sqlite3_step(list) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& table : tables) {
        // Table names come from the file's own schema, quoted as identifiers.
        std::string sql = "SELECT * FROM \"";
        sql.append(table).append("\"");
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::map<std::string, std::string> row;
            for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                const unsigned char* text = sqlite3_column_text(rows, c);
                row[sqlite3_column_name(rows, c)] =
                    text ? reinterpret_cast<const char*>(text) : "NULL";
            }
            const std::string name = table + "[" + rowName(table, row) + "].";
            for (const auto& [column, value] : row)
                cells[name + column] = value;
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return cells;
}

// "cell: before -> after" for every cell that differs, "(none)" for one that is missing.
std::vector<std::string> changes(const Cells& before, const Cells& after) {
    std::vector<std::string> found;
    auto valueIn = [](const Cells& cells, const std::string& key) {
        auto it = cells.find(key);
        return it == cells.end() ? std::string("(none)") : it->second;
    };
    std::vector<std::string> keys;
    for (const auto& cell : before)
        keys.push_back(cell.first);
    for (const auto& cell : after)
        if (!before.count(cell.first))
            keys.push_back(cell.first);
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        std::string was = valueIn(before, key);
        std::string is = valueIn(after, key);
        if (was != is)
            found.push_back(key + ": " + was + " -> " + is);
    }
    return found;
}

// Every node of the class, depth first.
// The tabs' enabled states, by index.
std::vector<bool> tabsEnabled(const nlohmann::json& scene) {
    std::vector<bool> enabled(5, false);
    for (const nlohmann::json& tab : nodesOf(scene, "TabBtn"))
        enabled.at(tab["state"]["tabBtnIndex"].get<size_t>()) = tab["enabled"].get<bool>();
    return enabled;
}

// The lines of the call log that contain `part`, each from `part` on.
std::vector<std::string> linesWith(const std::string& log, const std::string& part) {
    std::vector<std::string> found;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (size_t at = line.find(part); at != std::string::npos)
            found.push_back(line.substr(at));
    return found;
}

class FirstSessionScenario : public ScenarioTest {
  protected:
    FirstSessionScenario() : ScenarioTest("first-session") {}

    void SetUp() override {
        ScenarioTest::SetUp();
        fs::create_directories(dir_ / "fresh");
        fs::create_directories(dir_ / "played");
    }

    KavostaRun play(const std::string& dataDir, const std::string& script,
                    const std::vector<std::string>& options = {}) {
        std::vector<std::string> arguments = {
            "--headless", "--platform",         "android",    "--language", "en", "--seed", "3",
            "--now",      std::to_string(kNow), "--data-dir", path(dataDir)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return playScript(arguments, script);
    }

    // The committed session script, writing into this test's folder.
    std::string sessionScript() const {
        std::ifstream in(std::string(KAVOSTA_SOURCE_DIR) + "/tests/fixtures/first-session.txt");
        std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string out = (dir_ / "").string();
        for (size_t at = script.find(kOutputFolder); at != std::string::npos;
             at = script.find(kOutputFolder, at + out.size()))
            script.replace(at, kOutputFolder.size(), out);
        return script;
    }
};

}  // namespace

// A new player plays the first session by taps and spins alone; the database then differs
// from a fresh one by what that path earns and nothing else.
TEST_F(FirstSessionScenario, TheTutorialLeadsFromTheWelcomeToAFreeMenuAndStoresItsRewards) {
    // A fresh database: the data start-up alone, before any menu.
    KavostaRun fresh = play("fresh", "wait 0.1\n", {"--no-draw", "--battle", "0", "0"});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.errorOutput;

    const std::string script = sessionScript();
    ASSERT_NE(script.find("tap-text Milo"), std::string::npos) << "the session script is missing";
    KavostaRun run = play("played", script);
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

    nlohmann::json welcome = readJson("01-welcome.json");
    EXPECT_EQ(welcome["children"].back()["state"]["layerState"], 0) << "the area list";
    EXPECT_EQ(nodesOf(welcome, "ZelkAlertView").size(), 1u);
    nlohmann::json areas = readJson("02-areas.json");
    EXPECT_TRUE(nodesOf(areas, "ZelkAlertView").empty());
    EXPECT_EQ(nodesOf(areas, "Arrow").size(), 1u);
    EXPECT_EQ(tabsEnabled(areas), std::vector<bool>(5, false)) << "only the list leads on";

    const int64_t barGold =
        nodesOf(readJson("06-cleared.json"), "StageBar").at(0)["state"]["gold"].get<int64_t>();
    EXPECT_GT(barGold, 0);

    nlohmann::json slot = readJson("08-slot.json");
    EXPECT_EQ(slot["children"].back()["state"]["layerState"], 3) << "the slot page";
    EXPECT_EQ(nodesOf(slot, "ZelkAlertView").size(), 1u);
    nlohmann::json toParty = readJson("11-to-party.json");
    EXPECT_EQ(tabsEnabled(toParty), (std::vector<bool>{false, false, true, false, false}));

    nlohmann::json freeMenu = readJson("16-free.json");
    nlohmann::json menu = freeMenu["children"].back();
    EXPECT_EQ(menu["class"], "MenuScene");
    EXPECT_EQ(menu["state"]["layerState"], 2) << "the party page";
    EXPECT_TRUE(nodesOf(freeMenu, "ZelkAlertView").empty());
    EXPECT_TRUE(nodesOf(freeMenu, "Arrow").empty());
    EXPECT_EQ(tabsEnabled(freeMenu), std::vector<bool>(5, true));
    for (const nlohmann::json& companion : nodesOf(freeMenu, "PartyBtn"))
        EXPECT_TRUE(companion["enabled"].get<bool>()) << companion["state"];

    // The slot tutorial's 30 gold pay the fire symbol's first level exactly, and the party
    // tutorial's jewel Milo's; its end adds 3 jewels and 5000 gold. Stage 1-1 brings the
    // gold collected in the battle and its 12 experience points, short of level 2. The
    // tutorial's row holds each of its four steps as done.
    const std::vector<std::string> expected = {
        "AreaData[area 0].unlock: 0 -> 1",
        "PartyData[type 0].level: 0 -> 1",
        "PlayerParameter[Exp].value: 0 -> 12",
        "PlayerParameter[Gold].value: 100 -> " + std::to_string(100 + barGold + 5000),
        "PlayerParameter[Heart].value: 5 -> 4",
        "PlayerParameter[Jewel].value: 5 -> 8",
        "PlayerParameter[RecoverTime].value: 0 -> " + std::to_string(kNow + 600),
        "PlayerParameter[WeakAtackLevel].value: 0 -> 1",
        "StageData[area 0 stage 0].clearFlag: 0 -> 1",
        "StageData[area 0 stage 0].unlock: 0 -> 1",
        "StageData[area 0 stage 1].unlock: 0 -> 1",
        "TutorialState[id 1].firstClear: (none) -> 1",
        "TutorialState[id 1].id: (none) -> 1",
        "TutorialState[id 1].partyLevelUp: (none) -> 1",
        "TutorialState[id 1].slotLevelUp: (none) -> 1",
        "TutorialState[id 1].welcome: (none) -> 1",
        "sqlite_sequence[TutorialState].name: (none) -> TutorialState",
        "sqlite_sequence[TutorialState].seq: (none) -> 1",
    };
    const Cells before = readCells(path("fresh/new.db"));
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(changes(before, readCells(path("played/new.db"))), expected);

    std::ifstream in(path("calls.log"));
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(linesWith(log, "\"ContentView\""),
              (std::vector<std::string>{R"("ContentView" "MenuScene" "" "")",
                                        R"("ContentView" "MainScene" "" "")",
                                        R"("ContentView" "MenuScene" "" "")"}));
    // No interstitial anywhere on the way; the banner leaves with each page and comes back
    // on the slot and party pages only (and not over a result that announces a new stage).
    EXPECT_EQ(linesWith(log, "ZelkAdKit "),
              (std::vector<std::string>{
                  "ZelkAdKit showAstForiPhoneAtHeight 0 0 1",      // the area list
                  "ZelkAdKit showAstForiPhoneAtHeight 0 0 1",      // the stage list
                  "ZelkAdKit showAstForiPhoneAtHeight 0 0 1",      // the result's end
                  "ZelkAdKit showAstForiPhoneAtHeight 0 0 1",      // the slot page
                  "ZelkAdKit showAstForiPhoneAtHeight 110 110 0",  //
                  "ZelkAdKit showAstForiPhoneAtHeight 0 0 1",      // the party page
                  "ZelkAdKit showAstForiPhoneAtHeight 110 110 0",
              }));
    EXPECT_EQ(linesWith(log, "postScore"),
              std::vector<std::string>{R"(postScore 1 "kavosta.leaderboard.level")"});
}
