#include "kit/DatabaseConnections.h"

#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "kit/CommitWatch.h"

namespace {

struct Connection {
    sqlite3* db = nullptr;
    // The file the handle has open: a file removed or replaced underneath is opened anew.
    dev_t device = 0;
    ino_t inode = 0;
    std::set<std::string> tables;
    // Made inside the open transaction: known only once it commits.
    std::set<std::string> tablesOnCommit;
};

// All game code runs on the main-loop thread, so the registry needs no lock.
std::map<std::string, Connection>* registry = new std::map<std::string, Connection>();

std::map<std::string, Connection>& connections() {
    return *registry;
}

// SQLite state must not cross a fork: a child that used, or closed, a handle it inherited
// could drop the parent's locks or its journal. Before a fork the idle handles are closed
// (the parent opens them again at its next operation); a child forgets any left over, one
// inside a transaction, and opens its own.
void closeIdleConnections() {
    for (auto it = connections().begin(); it != connections().end();) {
        if (sqlite3_get_autocommit(it->second.db)) {
            sqlite3_close_v2(it->second.db);
            it = connections().erase(it);
        } else {
            ++it;
        }
    }
}

void forgetInheritedConnections() {
    registry = new std::map<std::string, Connection>();
}

void watchForForks() {
    static const bool registered =
        pthread_atfork(closeIdleConnections, nullptr, forgetInheritedConnections) == 0;
    (void)registered;
}

bool sameFile(const Connection& connection, const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_dev == connection.device &&
           status.st_ino == connection.inode;
}

// True only when SQLite finds damage: a busy or locked file is no reason to move it aside.
bool failsQuickCheck(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    bool damaged = false;
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            const unsigned char* answer = sqlite3_column_text(statement, 0);
            damaged = !answer || std::string_view(reinterpret_cast<const char*>(answer)) != "ok";
        }
    }
    sqlite3_finalize(statement);
    return damaged || result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

bool isUnreadable(sqlite3* db) {
    const int result =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

sqlite3* openFile(const std::string& path) {
    sqlite3* db = nullptr;
    watchCommits();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK)
        return db;
    sqlite3_close(db);
    return nullptr;
}

// The write-ahead log: one sync a commit instead of the rollback journal's three or four
// (docs/data.md has the figures). Synchronous FULL syncs the log at every commit, so every
// write that returned, a clear or a purchase as much as a heart, survives a power cut.
// Where the file system cannot share the log's index, the journal is truncated instead.
void configure(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    bool logged = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* mode = sqlite3_column_text(statement, 0);
        logged = mode && std::string_view(reinterpret_cast<const char*>(mode)) == "wal";
    }
    sqlite3_finalize(statement);
    if (!logged)
        sqlite3_exec(db, "PRAGMA journal_mode=TRUNCATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

Connection* open(const std::string& path) {
    watchForForks();
    sqlite3* db = openFile(path);
    if (!db)
        return nullptr;
    if (isUnreadable(db)) {
        sqlite3_close(db);
        if (!DatabaseConnections::moveAside(path, "is not a readable database") ||
            !(db = openFile(path)))
            return nullptr;
    }
    configure(db);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        sqlite3_close(db);
        return nullptr;
    }
    Connection& connection = connections()[path];
    connection.db = db;
    connection.device = status.st_dev;
    connection.inode = status.st_ino;
    return &connection;
}

Connection* find(const std::string& path) {
    auto found = connections().find(path);
    return found == connections().end() ? nullptr : &found->second;
}

Connection* connect(const std::string& path) {
    if (Connection* connection = find(path)) {
        // A transaction stays on its handle whatever happened to the name.
        if (!sqlite3_get_autocommit(connection->db) || sameFile(*connection, path))
            return connection;
        DatabaseConnections::close(path);
    }
    return open(path);
}

}  // namespace

sqlite3* DatabaseConnections::connectionFor(const std::string& path) {
    Connection* connection = connect(path);
    return connection ? connection->db : nullptr;
}

void DatabaseConnections::runEachLine(const std::string& path, const std::string& script) {
    size_t start = 0;
    while (start < script.size()) {
        size_t end = script.find('\n', start);
        if (end == std::string::npos)
            end = script.size();
        const std::string line = script.substr(start, end - start);
        sqlite3* db = line.find(';') != std::string::npos ? connectionFor(path) : nullptr;
        if (db)
            sqlite3_exec(db, line.c_str(), nullptr, nullptr, nullptr);
        start = end + 1;
    }
}

void DatabaseConnections::close(const std::string& path) {
    auto found = connections().find(path);
    if (found == connections().end())
        return;
    sqlite3_close_v2(found->second.db);
    connections().erase(found);
}

void DatabaseConnections::closeAll() {
    for (auto& [path, connection] : connections())
        sqlite3_close_v2(connection.db);
    connections().clear();
}

bool DatabaseConnections::moveAside(const std::string& path, const char* why) {
    namespace fs = std::filesystem;
    close(path);
    const std::string aside = path + ".corrupt-" + std::to_string(engine::Clock::now());
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        engine::log("ZelkBaseManager: %s %s and cannot be moved: %s", path.c_str(), why,
                    error.message().c_str());
        return false;
    }
    // A journal left beside the old file would be played back into the fresh one.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(path + companion, error))
            fs::rename(path + companion, aside + companion, error);
    }
    engine::log("ZelkBaseManager: %s %s; moved aside as %s", path.c_str(), why, aside.c_str());
    return true;
}

bool DatabaseConnections::checkIntegrity(const std::string& path) {
    // The check reads the file as it is on disk, not pages this process still holds.
    if (Connection* connection = find(path); connection && sqlite3_get_autocommit(connection->db))
        close(path);
    sqlite3* db = connectionFor(path);
    if (!db) {
        engine::log("ZelkBaseManager: %s cannot be opened as a database; nothing is stored",
                    path.c_str());
        return false;
    }
    return !failsQuickCheck(db) || !moveAside(path, "fails SQLite's quick check");
}

bool DatabaseConnections::setFormatVersion(const std::string& path, int version) {
    sqlite3* db = connectionFor(path);
    return db && sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(version)).c_str(),
                              nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool DatabaseConnections::hasTable(const std::string& path, const std::string& table) {
    Connection* connection = connect(path);
    if (!connection)
        return false;
    // Outside a transaction nothing is pending: one that ended without commit() rolled back.
    if (sqlite3_get_autocommit(connection->db))
        connection->tablesOnCommit.clear();
    if (connection->tables.count(table) || connection->tablesOnCommit.count(table))
        return true;
    sqlite3_stmt* statement = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(connection->db,
                           "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?", -1,
                           &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, table.data(), static_cast<int>(table.size()),
                          SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        found = sqlite3_column_int(statement, 0) != 0;
    sqlite3_finalize(statement);
    if (found)
        tableCreated(path, table);
    return found;
}

void DatabaseConnections::tableCreated(const std::string& path, const std::string& table) {
    Connection* connection = find(path);
    if (!connection)
        return;
    if (sqlite3_get_autocommit(connection->db))
        connection->tables.insert(table);
    else
        connection->tablesOnCommit.insert(table);
}

void DatabaseConnections::tableDropped(const std::string& path, const std::string& table) {
    if (Connection* connection = find(path)) {
        connection->tables.erase(table);
        connection->tablesOnCommit.erase(table);
    }
}

bool DatabaseConnections::commit(const std::string& path) {
    Connection* connection = find(path);
    if (!connection)
        return false;
    const bool committed =
        !sqlite3_get_autocommit(connection->db) &&
        sqlite3_exec(connection->db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!committed) {
        rollback(path);
        return false;
    }
    connection->tables.merge(connection->tablesOnCommit);
    connection->tablesOnCommit.clear();
    return true;
}

void DatabaseConnections::rollback(const std::string& path) {
    Connection* connection = find(path);
    if (!connection)
        return;
    if (!sqlite3_get_autocommit(connection->db))
        sqlite3_exec(connection->db, "ROLLBACK", nullptr, nullptr, nullptr);
    connection->tablesOnCommit.clear();
}
