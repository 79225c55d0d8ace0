#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/KavostaProcess.h"

// A scenario's own folder, "kavosta-<kind>-<pid>-<test>" in the temporary directory, with a
// "data" folder for the game; removed after the test. Its helpers run the game on a script
// written there and read what the run left behind.
class ScenarioTest : public ::testing::Test {
  protected:
    explicit ScenarioTest(std::string kind) : kind_(std::move(kind)) {}

    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Writes the script to "script.txt" and runs the game with the arguments, then
    // "--script" and that file.
    KavostaRun playScript(std::vector<std::string> arguments, const std::string& script) const;
    nlohmann::json readJson(const std::string& name) const;
    std::string readFile(const std::string& name) const;
    // The rows of one query on "<dataDir>/new.db" as text; none when the file or the query
    // cannot be read.
    std::vector<std::vector<std::string>> queryRows(const std::string& sql,
                                                    const std::string& dataDir = "data") const;
    // The first column of the first row as an integer; -1 when there is no row.
    int64_t queryInteger(const std::string& sql, const std::string& dataDir = "data") const;
    // Runs statements on "data/new.db" between two runs, as a player's earlier play would
    // have left it.
    void execute(const std::string& sql) const;
    // Stores stages 1-1 and 1-2 as cleared in "<dataDir>/new.db", so that the next start
    // opens on a free menu instead of leading on through the tutorial.
    void markPastTheTutorial(const std::string& dataDir = "data") const;

    std::filesystem::path dir_;

  private:
    std::string kind_;
};
