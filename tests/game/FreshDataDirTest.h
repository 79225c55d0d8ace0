#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A fresh, empty writable directory and a private copy of tests/fixtures/data as the
// resource root (found through the "HD" search path, as in the game) for every test.
// The file lookup, the writable directory, the language, the clock and the text table
// are put back afterwards, and the autorelease pool is drained.
class FreshDataDirTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes (or replaces) a resource file in the private HD folder.
    void writeResource(const std::string& name, const std::string& content);
    void removeResource(const std::string& name);
    std::filesystem::path resourceDir() const { return root_ / "resources" / "HD"; }
    std::filesystem::path dataDir() const { return root_ / "data"; }
    std::filesystem::path databasePath() const { return dataDir() / "new.db"; }

    // Read straight from the database file with SQLite, bypassing the game's code.
    int64_t queryInteger(const std::string& sql) const;
    std::vector<std::vector<std::string>> queryRows(const std::string& sql) const;

  private:
    std::filesystem::path root_;
    std::string savedResourceRoot_;
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritablePath_;
    std::string savedLanguage_;
};
