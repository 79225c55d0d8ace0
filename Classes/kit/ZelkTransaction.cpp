#include "kit/ZelkTransaction.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "kit/ZelkDatabase.h"

namespace {
// All game code runs on the main-loop thread, so one pointer is the whole registry.
ZelkTransaction* openScope = nullptr;
}  // namespace

ZelkTransaction::ZelkTransaction(const std::string& databaseFileName)
    : path_(engine::FileUtils::instance().getWritablePath() + databaseFileName) {
    if (openScope) {
        error_ = "a transaction is open already";
        engine::log("ZelkTransaction: %s; %s gets none", error_.c_str(), databaseFileName.c_str());
        return;
    }
    sqlite3* db = ZelkDatabase::connectionFor(path_);
    // IMMEDIATE takes the write lock now, so a busy file fails here and not half-way.
    if (!db || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = db ? sqlite3_errmsg(db) : "the file cannot be opened";
        return;
    }
    db_ = db;
    openScope = this;
}

bool ZelkTransaction::isOpen() const {
    return db_ && !sqlite3_get_autocommit(db_);
}

ZelkTransaction::~ZelkTransaction() {
    end();
}

bool ZelkTransaction::commit() {
    if (!db_)
        return false;
    for (const auto& [fileName, script] : deferredScripts_)
        ZelkDatabase::runEachLine(path_, script);
    deferredScripts_.clear();
    // SQLite may have rolled back by itself (disk full, I/O error); then nothing commits.
    const bool committed = ZelkDatabase::commit(path_);
    db_ = nullptr;
    openScope = nullptr;
    return committed;
}

void ZelkTransaction::end() {
    if (!db_)
        return;
    ZelkDatabase::rollback(path_);
    db_ = nullptr;
    openScope = nullptr;
}

sqlite3* ZelkTransaction::connectionFor(const std::string& path) {
    return openScope && openScope->path_ == path ? openScope->db_ : nullptr;
}

bool ZelkTransaction::deferScript(const std::string& path, const std::string& fileName,
                                  const std::string& script) {
    if (!connectionFor(path))
        return false;
    auto& scripts = openScope->deferredScripts_;
    if (std::none_of(scripts.begin(), scripts.end(),
                     [&fileName](const auto& kept) { return kept.first == fileName; }))
        scripts.emplace_back(fileName, script);
    return true;
}
