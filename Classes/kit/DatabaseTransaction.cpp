#include "kit/DatabaseTransaction.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "kit/DatabaseConnections.h"

namespace {
// All game code runs on the main-loop thread, so one pointer is the whole registry.
DatabaseTransaction* openScope = nullptr;
}  // namespace

DatabaseTransaction::DatabaseTransaction(const std::string& databaseFileName)
    : path_(engine::FileUtils::instance().getWritablePath() + databaseFileName) {
    if (openScope) {
        error_ = "a transaction is open already";
        engine::log("DatabaseTransaction: %s; %s gets none", error_.c_str(),
                    databaseFileName.c_str());
        return;
    }
    sqlite3* db = DatabaseConnections::connectionFor(path_);
    // IMMEDIATE takes the write lock now, so a busy file fails here and not half-way.
    if (!db || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = db ? sqlite3_errmsg(db) : "the file cannot be opened";
        return;
    }
    db_ = db;
    openScope = this;
}

bool DatabaseTransaction::isOpen() const {
    return db_ && !sqlite3_get_autocommit(db_);
}

DatabaseTransaction::~DatabaseTransaction() {
    end();
}

bool DatabaseTransaction::commit() {
    if (!db_)
        return false;
    for (const auto& [fileName, script] : deferredScripts_)
        DatabaseConnections::runEachLine(path_, script);
    deferredScripts_.clear();
    // SQLite may have rolled back by itself (disk full, I/O error); then nothing commits.
    const bool committed = DatabaseConnections::commit(path_);
    db_ = nullptr;
    openScope = nullptr;
    return committed;
}

void DatabaseTransaction::end() {
    if (!db_)
        return;
    DatabaseConnections::rollback(path_);
    db_ = nullptr;
    openScope = nullptr;
}

sqlite3* DatabaseTransaction::connectionFor(const std::string& path) {
    return openScope && openScope->path_ == path ? openScope->db_ : nullptr;
}

bool DatabaseTransaction::deferScript(const std::string& path, const std::string& fileName,
                                      const std::string& script) {
    if (!connectionFor(path))
        return false;
    auto& scripts = openScope->deferredScripts_;
    if (std::none_of(scripts.begin(), scripts.end(),
                     [&fileName](const auto& kept) { return kept.first == fileName; }))
        scripts.emplace_back(fileName, script);
    return true;
}
