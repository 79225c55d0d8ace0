/*
 * Exercises the settings store against real files: round trips, values of the wrong type, damaged
 * files and a change of directory. The store is a singleton, so each test gets a directory of its
 * own and a reload to forget what earlier tests left. Reload drops the values in memory and the
 * file is read on the next access, which lets a test put a file in place after SetUp and simply
 * start reading. Captured log lines show whether the store reported a damaged file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run in parallel out of each other's
        // directories.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        directory_ = fs::temp_directory_path() /
                     ("kavosta-settings-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        savedWritablePath_ = FileUtils::instance().getWritablePath();
        FileUtils::instance().setWritablePath(directory_.string());
        // The path has to change first, so that the next read looks in the temporary directory.
        SettingsStore::instance().reload();
        setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }

    void TearDown() override {
        // The sink captures this and must be gone before the fixture is. The reload then discards
        // the test's values, so the next access reads from the restored path.
        setLogSink(nullptr);
        SettingsStore::instance().reload();
        FileUtils::instance().setWritablePath(savedWritablePath_);
        fs::remove_all(directory_);
    }

    fs::path settingsFile() const { return directory_ / SettingsStore::kFileName; }

    void writeSettingsFile(const std::string& contents) const {
        // Binary mode writes the bytes unchanged, and the length of the string counts, so contents
        // with a NUL inside arrive whole.
        std::ofstream(settingsFile(), std::ios::binary) << contents;
    }

    // Directory iteration has no fixed order, so callers compare the number of names or a single
    // one.
    std::vector<std::string> directoryEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path directory_;
    std::string savedWritablePath_;
    std::vector<std::string> logLines_;
};

TEST_F(SettingsStoreTest, ValuesSurviveFlushAndReload) {
    SettingsStore& store = SettingsStore::instance();
    EXPECT_EQ(store.getStringForKey("user_id"), "");
    EXPECT_EQ(store.getStringForKey("user_id", "none"), "none");
    EXPECT_EQ(store.getIntegerForKey("count", -7), -7);
    EXPECT_TRUE(store.getBoolForKey("flag", true));

    // Quotes, a backslash and non-ASCII text check the escaping, and the two extremes check that
    // integers do not pass through a floating-point type.
    store.setStringForKey("user_id", "ab\"c\\ 日本");
    store.setIntegerForKey("max", INT64_MAX);
    store.setIntegerForKey("min", INT64_MIN);
    store.setBoolForKey("flag", false);
    ASSERT_TRUE(store.flush());
    // Set after the flush, so the reload below must forget it.
    store.setStringForKey("unflushed", "lost");

    store.reload();
    EXPECT_EQ(store.getStringForKey("user_id"), "ab\"c\\ 日本");
    EXPECT_EQ(store.getIntegerForKey("max"), INT64_MAX);
    EXPECT_EQ(store.getIntegerForKey("min"), INT64_MIN);
    EXPECT_FALSE(store.getBoolForKey("flag", true));
    EXPECT_EQ(store.getStringForKey("unflushed", "default"), "default");
    EXPECT_EQ(store.getFilePath(), settingsFile().string());

    std::ifstream in(settingsFile());
    // Parsed without the store, so an error made alike in writing and reading would still show.
    // The directory must hold this one file, with no temporary left over from the flush.
    nlohmann::json written = nlohmann::json::parse(in);
    EXPECT_EQ(written["user_id"], "ab\"c\\ 日本");
    EXPECT_EQ(directoryEntries(), std::vector<std::string>{SettingsStore::kFileName});
    EXPECT_TRUE(logLines_.empty());
    // The account's id is the player's alone.
    EXPECT_EQ(std::filesystem::status(settingsFile()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SettingsStoreTest, ValuesOfAnotherTypeReadAsTheDefault) {
    // "huge" is the largest unsigned 64-bit number, which does not fit the signed result, so it
    // gives the default as a wrong type does. The 1 in "flag" is a number, not a boolean, and is
    // not converted either.
    writeSettingsFile(R"({"text": 5, "number": "5", "flag": 1, "huge": 18446744073709551615,
                          "list": [1, 2]})");
    SettingsStore& store = SettingsStore::instance();
    EXPECT_EQ(store.getStringForKey("text", "d"), "d");
    EXPECT_EQ(store.getIntegerForKey("number", 3), 3);
    EXPECT_FALSE(store.getBoolForKey("flag"));
    EXPECT_EQ(store.getIntegerForKey("huge", 4), 4);
    EXPECT_EQ(store.getIntegerForKey("list", 9), 9);

    // Values the store cannot read are kept when it writes the file again.
    store.setBoolForKey("flag", true);
    // Only "flag" was changed, so the text "5" under "number" has to come through the rewrite
    // untouched.
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_TRUE(store.getBoolForKey("flag"));
    EXPECT_EQ(store.getStringForKey("number"), "5");
    EXPECT_TRUE(logLines_.empty());
}

// A file that cannot be used is moved aside, never written over: it may hold the server's
// identity. What its text still shows is taken over; the loss is remembered across starts.
TEST_F(SettingsStoreTest, ADamagedFileIsMovedAsideAndWhatItStillShowsIsKept) {
    struct Case {
        std::string contents;
        std::string userId;  // what survives, or "fresh"
    };
    // The explicit length 6 keeps the bytes from the NUL onwards; built from the literal alone,
    // that string would end before it.
    const std::vector<Case> cases = {
        {"{\"user_id\": \"ab", "fresh"},                      // cut inside the value
        {"{\n  \"n\": 4,\n  \"user_id\": \"u-12\"", "u-12"},  // cut after it
        {"not json at all", "fresh"},
        {"[\"user_id\", \"x\"]", "fresh"},  // valid JSON, not an object
        {"", "fresh"},
        {std::string("\x89PNG\0\x01", 6), "fresh"},
        // Nested beyond any settings file; writing it back would recurse once per level.
        {"{\"a\": " + std::string(50000, '[') + std::string(50000, ']') + "}", "fresh"},
    };
    // Counts the files moved aside so far. They stay in the directory from case to case, so after
    // the third case it must hold three.
    int moved = 0;
    for (const Case& c : cases) {
        // Cut to 40 characters, because the nested case is over 100000 long.
        SCOPED_TRACE(c.contents.substr(0, 40));
        logLines_.clear();
        writeSettingsFile(c.contents);
        SettingsStore& store = SettingsStore::instance();
        store.reload();

        // This first read after the reload loads the file and moves it aside. "fresh" is also the
        // default passed in, so getting it back means that no id was recovered.
        EXPECT_EQ(store.getStringForKey("user_id", "fresh"), c.userId);
        EXPECT_TRUE(store.mayHaveLostValues());
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find("moved aside as " + settingsFile().string() + ".corrupt-"),
                  std::string::npos)
            << logLines_[0];
        ++moved;
        EXPECT_EQ(directoryEntries().size(), static_cast<size_t>(moved))
            << "each damaged file is kept, none written over";

        store.setStringForKey("user_id", "u1");
        ASSERT_TRUE(store.flush());
        store.reload();
        EXPECT_EQ(store.getStringForKey("user_id"), "u1");
        // The file just read is sound, so the answer must come from the copy moved aside earlier,
        // and no second log line is written for it.
        EXPECT_TRUE(store.mayHaveLostValues()) << "the kept file is still there";
        EXPECT_EQ(logLines_.size(), 1u);
        // Removes the sound file, so that only moved files are left when the next case counts the
        // entries.
        fs::remove(settingsFile());
    }
}

TEST_F(SettingsStoreTest, ADirectoryInPlaceOfTheFileIsMovedAsideToo) {
    // SetUp has already reloaded, but nothing has been read since, so the read below is the first
    // to meet the directory.
    fs::create_directory(settingsFile());
    SettingsStore& store = SettingsStore::instance();
    EXPECT_EQ(store.getStringForKey("user_id", "d"), "d");
    EXPECT_EQ(logLines_.size(), 1u);
    store.setStringForKey("user_id", "u1");
    EXPECT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getStringForKey("user_id"), "u1");
    // The directory that was moved aside and the new settings file.
    EXPECT_EQ(directoryEntries().size(), 2u);
}

TEST_F(SettingsStoreTest, ReloadFollowsTheWritableDirectory) {
    SettingsStore& store = SettingsStore::instance();
    store.setStringForKey("user_id", "first");
    ASSERT_TRUE(store.flush());

    fs::path other = directory_ / "other";
    // This directory does not exist yet; the flush below has to create it.
    FileUtils::instance().setWritablePath(other.string());
    // Without the reload the store would still answer "first" from memory.
    store.reload();
    EXPECT_EQ(store.getStringForKey("user_id"), "");
    store.setStringForKey("user_id", "second");
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(fs::exists(other / SettingsStore::kFileName));

    FileUtils::instance().setWritablePath(directory_.string());
    store.reload();
    // Writing "second" must have left the file in the first directory alone.
    EXPECT_EQ(store.getStringForKey("user_id"), "first");
}

}  // namespace
