/*
 * Gives a test its own folder of resources and data, and points the engine's global paths and
 * language at it for the length of the test. SetUp saves the old settings before changing them,
 * and TearDown puts them back and deletes the folder. The query helpers open the database file
 * through a separate SQLite connection, so they read what is stored in the file.
 */
#include "FreshDataDirTest.h"

#include <sqlite3.h>

#include <fstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "kit/DatabaseConnections.h"
#include "service/LocalizedString.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

void FreshDataDirTest::SetUp() {
    root_ = scratchFolderForTest("kavosta-data");
    // Clears what an interrupted run may have left. A missing folder is no error here.
    fs::remove_all(root_);
    fs::create_directories(dataDir());
    fs::create_directories(resourceDir());
    // Tests work on a copy, so writing or removing a resource leaves the fixtures alone.
    fs::copy(fs::path(KAVOSTA_SOURCE_DIR) / "tests" / "fixtures" / "data" / "HD", resourceDir(),
             fs::copy_options::recursive);

    engine::FileUtils& files = engine::FileUtils::instance();
    savedResourceRoot_ = files.getResourceRoot();
    savedSearchPaths_ = files.getSearchPaths();
    savedWritablePath_ = files.getWritablePath();
    savedLanguage_ = engine::Device::getLanguage();
    files.setResourceRoot((root_ / "resources").string());
    files.setSearchPaths({"HD"});
    files.setWritablePath(dataDir().string());
    engine::Device::setLanguage("en");
    LocalizedStringResetForTesting();
}

// Pooled objects are released and the database connections closed first, so the files are no
// longer in use when the folder is deleted at the end.
void FreshDataDirTest::TearDown() {
    engine::AutoreleasePool::instance().drain();
    DatabaseConnections::closeAll();
    LocalizedStringResetForTesting();
    engine::Clock::useRealTime();
    engine::Device::setLanguage(savedLanguage_);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(savedResourceRoot_);
    files.setSearchPaths(savedSearchPaths_);
    files.setWritablePath(savedWritablePath_);
    fs::remove_all(root_);
}

void FreshDataDirTest::writeResource(const std::string& name, const std::string& content) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // return.
    std::ofstream(resourceDir() / name, std::ios::binary | std::ios::trunc) << content;
}

void FreshDataDirTest::removeResource(const std::string& name) {
    fs::remove(resourceDir() / name);
}

std::vector<std::vector<std::string>> FreshDataDirTest::queryRows(const std::string& sql) const {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    // Without the create flag a missing database is an error, not a new empty file.
    if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << databasePath();
        // SQLite may hand back a handle even when opening fails, and it has to be closed as well.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const unsigned char* text = sqlite3_column_text(statement, column);
                // A NULL column becomes empty text, so callers cannot tell the two apart.
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
    }
    // Must come before the close, which refuses while a statement is still open. Finalizing a null
    // statement does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Takes the first column of the first row. The query must yield a number, since stoll throws on
// text without one, including the empty text of a NULL.
int64_t FreshDataDirTest::queryInteger(const std::string& sql) const {
    std::vector<std::vector<std::string>> rows = queryRows(sql);
    if (rows.empty() || rows[0].empty()) {
        ADD_FAILURE() << sql << ": no value";
        return 0;
    }
    return std::stoll(rows[0][0]);
}
