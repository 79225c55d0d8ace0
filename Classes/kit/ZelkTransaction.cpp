#include "ZelkTransaction.h"

#include <sqlite3.h>

#include "ZelkCommitWatch.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
// All game code runs on the main-loop thread, so one pointer is the whole registry.
ZelkTransaction* openScope = nullptr;
}  // namespace

ZelkTransaction::ZelkTransaction(const std::string& databaseFileName)
    : path_(engine::FileUtils::instance().getWritablePath() + databaseFileName) {
    if (openScope) {
        engine::log("ZelkTransaction: a transaction is open already; %s gets none",
                    databaseFileName.c_str());
        return;
    }
    watchCommits();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        // IMMEDIATE takes the write lock now, so a busy file fails here and not half-way.
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::log("ZelkTransaction: %s cannot begin a transaction: %s", databaseFileName.c_str(),
                    db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    openScope = this;
}

ZelkTransaction::~ZelkTransaction() {
    end();
}

bool ZelkTransaction::commit() {
    if (!db_)
        return false;
    // SQLite may have rolled back by itself (disk full, I/O error); then nothing commits.
    const bool committed = !sqlite3_get_autocommit(db_) &&
                           sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    end();
    return committed;
}

void ZelkTransaction::end() {
    if (!db_)
        return;
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
    openScope = nullptr;
}

sqlite3* ZelkTransaction::connectionFor(const std::string& path) {
    return openScope && openScope->path_ == path ? openScope->db_ : nullptr;
}
