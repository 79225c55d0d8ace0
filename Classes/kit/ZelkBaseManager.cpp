#include "ZelkBaseManager.h"

#include <sqlite3.h>

#include <filesystem>
#include <string_view>

#include "ZelkBaseEntity.h"
#include "ZelkCommitWatch.h"
#include "ZelkTransaction.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Clock.h"
#include "engine/platform/FileUtils.h"

namespace {

bool bindValues(sqlite3_stmt* statement, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (sqlite3_bind_text(statement, static_cast<int>(i) + 1, values[i].data(),
                              static_cast<int>(values[i].size()), SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    }
    return true;
}

std::string joined(const std::vector<std::string>& keys, std::string_view suffix,
                   std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += separator;
        text += keys[i];
        text += suffix;
    }
    return text;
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

// SQLite's own quoting: the text in single quotes, each quote inside doubled.
std::string sqlLiteral(const std::string& value) {
    std::string literal = "'";
    for (char c : value) {
        if (c == '\'')
            literal += '\'';
        literal += c;
    }
    literal += '\'';
    return literal;
}

}  // namespace

ZelkBaseManager::~ZelkBaseManager() {
    rollbackTransaction();
    closeDB();
}

bool ZelkBaseManager::init() {
    if (!checkTable() && createTable())
        runAfterCreateTableOnce();
    return true;
}

ZelkBaseEntity* ZelkBaseManager::createRecord() {
    return ZelkBaseEntity::create();
}

std::string ZelkBaseManager::getDatabasePath() const {
    return engine::FileUtils::instance().getWritablePath() + databaseFileName_;
}

bool ZelkBaseManager::connectDB() {
    if (holdingConnection_)
        return true;
    closeDB();
    if (sqlite3* shared = ZelkTransaction::connectionFor(getDatabasePath())) {
        db_ = shared;
        borrowingConnection_ = true;
        return true;
    }
    if (!openDatabaseFile())
        return false;
    if (!isUnreadableDatabase())
        return true;
    closeDB();
    return moveDatabaseAside("is not a readable database") && openDatabaseFile();
}

bool ZelkBaseManager::checkIntegrity() {
    if (!connectDB()) {
        engine::log("ZelkBaseManager: %s cannot be opened as a database; nothing is stored",
                    getDatabasePath().c_str());
        return false;
    }
    const bool damaged = failsQuickCheck(db_);
    closeDB();
    return !damaged || !moveDatabaseAside("fails SQLite's quick check");
}

void ZelkBaseManager::closeDB() {
    if (borrowingConnection_) {
        db_ = nullptr;
        borrowingConnection_ = false;
        return;
    }
    if (holdingConnection_ || !db_)
        return;
    sqlite3_close(db_);
    db_ = nullptr;
}

bool ZelkBaseManager::openDatabaseFile() {
    std::string path = getDatabasePath();
    watchCommits();
    int result =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK)
        return true;
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
}

bool ZelkBaseManager::isUnreadableDatabase() {
    int result = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

bool ZelkBaseManager::moveDatabaseAside(const char* why) {
    namespace fs = std::filesystem;
    std::string path = getDatabasePath();
    std::string aside = path + ".corrupt-" + std::to_string(engine::Clock::now());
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

bool ZelkBaseManager::sqlExec(const std::string& sql, int (*callback)(void*, int, char**, char**)) {
    if (!connectDB())
        return false;
    int result = sqlite3_exec(db_, sql.c_str(), callback, nullptr, nullptr);
    closeDB();
    return result == SQLITE_OK;
}

bool ZelkBaseManager::sqlExecWithValues(const std::string& sql,
                                        const std::vector<std::string>& values) {
    if (!connectDB())
        return false;
    sqlite3_stmt* statement = nullptr;
    int result =
        sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (result == SQLITE_OK && statement && bindValues(statement, values)) {
        do {
            result = sqlite3_step(statement);
        } while (result == SQLITE_ROW);
    }
    sqlite3_finalize(statement);
    closeDB();
    return result == SQLITE_DONE;
}

engine::Array* ZelkBaseManager::sqlPrepare(const std::string& sql,
                                           const std::vector<std::string>& values) {
    engine::Array* rows = engine::Array::create();
    if (!connectDB())
        return rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) !=
            SQLITE_OK ||
        !statement || !bindValues(statement, values)) {
        sqlite3_finalize(statement);
        closeDB();
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ZelkBaseEntity* row = createRecord();
        int columns = sqlite3_column_count(statement);
        for (int column = 0; column < columns; ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            auto length = static_cast<size_t>(sqlite3_column_bytes(statement, column));
            row->setObject(
                text ? engine::String::createWithData(text, length) : engine::String::create(),
                sqlite3_column_name(statement, column));
        }
        rows->addObject(row);
    }
    sqlite3_reset(statement);
    sqlite3_finalize(statement);
    closeDB();
    return rows;
}

bool ZelkBaseManager::checkTable() {
    engine::Array* rows = sqlPrepare(
        "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?", {tableName_});
    auto* first = rows->at<ZelkBaseEntity>(0);
    if (!first)
        return false;
    engine::String* count = first->stringForKey("count(*)");
    return count && count->intValue() != 0;
}

bool ZelkBaseManager::createTableWithTableSetting(const std::string& columns) {
    if (!sqlExec("create table " + tableName_ + " ( id integer primary key autoincrement, " +
                 columns + " )"))
        return false;
    return addColumn();
}

bool ZelkBaseManager::addColumnWithArray(engine::Array* columns) {
    if (!columns)
        return true;
    for (engine::Ref* object : *columns) {
        auto* column = dynamic_cast<engine::String*>(object);
        if (!column)
            break;
        sqlExec("alter table " + tableName_ + " add column " + column->getString());
    }
    return true;
}

bool ZelkBaseManager::runSQLFile(const std::string& fileName) {
    std::string script = engine::FileUtils::instance().getStringFromFile(fileName);
    size_t start = 0;
    while (start < script.size()) {
        size_t end = script.find('\n', start);
        if (end == std::string::npos)
            end = script.size();
        std::string line = script.substr(start, end - start);
        if (line.find(';') != std::string::npos)
            sqlExec(line);
        start = end + 1;
    }
    return true;
}

bool ZelkBaseManager::deleteTable() {
    return sqlExec("DROP TABLE '" + tableName_ + "'");
}

std::string ZelkBaseManager::createWhereFromEntity(ZelkBaseEntity* record) {
    if (!record)
        return {};
    const std::vector<std::string>& keys = record->allKeys();
    const std::vector<std::string> values = valuesOf(record);
    std::vector<std::string> terms;
    for (size_t i = 0; i < keys.size(); ++i)
        terms.push_back(keys[i] + " = " + sqlLiteral(values[i]));
    return joined(terms, "", " AND ");
}

std::string ZelkBaseManager::createBoundWhereFromEntity(ZelkBaseEntity* record) {
    return record ? joined(record->allKeys(), " = ?", " AND ") : std::string();
}

engine::Array* ZelkBaseManager::selectAll() {
    return sqlPrepare("select * from " + tableName_);
}

engine::Array* ZelkBaseManager::selectWithWhere(const std::string& where) {
    return sqlPrepare("select * from " + tableName_ + " where " + where + " ");
}

engine::Array* ZelkBaseManager::selectWithEntity(ZelkBaseEntity* record) {
    return sqlPrepare(
        "select * from " + tableName_ + " where " + createBoundWhereFromEntity(record) + " ",
        valuesOf(record));
}

ZelkBaseEntity* ZelkBaseManager::save(ZelkBaseEntity* record) {
    return saveAllowingRetries(record, kSaveRetriesAfterAddColumn);
}

ZelkBaseEntity* ZelkBaseManager::saveAllowingRetries(ZelkBaseEntity* record, int retriesLeft) {
    if (!record)
        return nullptr;
    const std::vector<std::string>& keys = record->allKeys();
    std::vector<std::string> values = valuesOf(record);
    std::vector<std::string> placeholders(keys.size(), "?");
    if (sqlExecWithValues("insert into " + tableName_ + " (" + joined(keys, "", ", ") +
                              ") values (" + joined(placeholders, "", ", ") + ")",
                          values)) {
        return dynamic_cast<ZelkBaseEntity*>(selectWithEntity(record)->lastObject());
    }
    if (int id = record->getId(); id != 0) {
        values.push_back(std::to_string(id));
        sqlExecWithValues(
            "update " + tableName_ + " set " + joined(keys, " = ?", ", ") + " where id = ?",
            values);
        return record;
    }
    if (retriesLeft > 0) {
        addColumn();
        saveAllowingRetries(record, retriesLeft - 1);
    }
    return record;
}

bool ZelkBaseManager::deleteAll() {
    return sqlExec("delete from " + tableName_);
}

bool ZelkBaseManager::deleteWithWhere(const std::string& where) {
    return sqlExec("delete from " + tableName_ + " where " + where);
}

bool ZelkBaseManager::deleteWithEntity(ZelkBaseEntity* record) {
    return sqlExecWithValues(
        "delete from " + tableName_ + " where " + createBoundWhereFromEntity(record),
        valuesOf(record));
}

bool ZelkBaseManager::beginTransaction() {
    if (holdingConnection_ || ZelkTransaction::connectionFor(getDatabasePath()) || !connectDB())
        return false;
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        closeDB();
        return false;
    }
    holdingConnection_ = true;
    return true;
}

bool ZelkBaseManager::commitTransaction() {
    if (!holdingConnection_)
        return false;
    bool committed =
        isInTransaction() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!committed)
        rollbackTransaction();
    holdingConnection_ = false;
    closeDB();
    return committed;
}

void ZelkBaseManager::rollbackTransaction() {
    if (!holdingConnection_)
        return;
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    holdingConnection_ = false;
    closeDB();
}

bool ZelkBaseManager::isInTransaction() const {
    return holdingConnection_ && db_ && !sqlite3_get_autocommit(db_);
}

std::vector<std::string> ZelkBaseManager::valuesOf(ZelkBaseEntity* record) {
    std::vector<std::string> values;
    if (!record)
        return values;
    for (const std::string& key : record->allKeys()) {
        engine::String* value = record->stringForKey(key);
        values.push_back(value ? value->getString() : std::string());
    }
    return values;
}
