/*
 * Maps the rows of one SQLite table to string records: queries build a record per row, and writes
 * turn a record's keys into columns and its values into bound text. Statements borrow a shared
 * connection through connectDB and let it go with closeDB. Between beginTransaction and a commit
 * or rollback, holdingConnection_ makes both calls leave db_ alone, so the statements in between
 * run inside the transaction.
 */
#include "kit/ZelkBaseManager.h"

#include <sqlite3.h>

#include <string_view>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "kit/DatabaseConnections.h"
#include "kit/DatabaseTransaction.h"
#include "kit/ZelkBaseEntity.h"

namespace {

bool bindValues(sqlite3_stmt* statement, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1. SQLITE_TRANSIENT makes it copy the text, so the vector
        // need not outlive the statement.
        if (sqlite3_bind_text(statement, static_cast<int>(i) + 1, values[i].data(),
                              static_cast<int>(values[i].size()), SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    }
    return true;
}

// Keys a and b with suffix " = ?" and separator " AND " give "a = ? AND b = ?"; an empty list
// gives an empty string.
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
    // A transaction still open is undone, not committed. This comes first because closeDB does
    // nothing while the connection is held.
    rollbackTransaction();
    closeDB();
}

bool ZelkBaseManager::init() {
    // The follow-up runs only when the table was missing and has just been created; init reports
    // success in either case.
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
        return db_ != nullptr;
    db_ = DatabaseConnections::connectionFor(getDatabasePath());
    return db_ != nullptr;
}

bool ZelkBaseManager::checkIntegrity() {
    return DatabaseConnections::checkIntegrity(getDatabasePath());
}

void ZelkBaseManager::closeDB() {
    // Only forgets the pointer; the shared connection itself is not closed here.
    if (!holdingConnection_)
        db_ = nullptr;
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
    // Rows are stepped over and dropped. If binding fails, result is still SQLITE_OK, which is not
    // SQLITE_DONE, so the method returns false.
    if (result == SQLITE_OK && statement && bindValues(statement, values)) {
        do {
            result = sqlite3_step(statement);
        } while (result == SQLITE_ROW);
    }
    sqlite3_finalize(statement);
    closeDB();
    return result == SQLITE_DONE;
}

int64_t ZelkBaseManager::insertRow(const std::string& sql, const std::vector<std::string>& values) {
    if (!connectDB())
        return 0;
    sqlite3_stmt* statement = nullptr;
    int result =
        sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (result == SQLITE_OK && statement && bindValues(statement, values))
        result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    // Read before closeDB, which may clear db_. A return of 0 means that nothing was inserted.
    const int64_t id = result == SQLITE_DONE ? sqlite3_last_insert_rowid(db_) : 0;
    closeDB();
    return id;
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
        // A statement that cannot be prepared or bound gives the same empty array as a query
        // without matches; finalizing a null statement does nothing.
        sqlite3_finalize(statement);
        closeDB();
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ZelkBaseEntity* row = createRecord();
        int columns = sqlite3_column_count(statement);
        for (int column = 0; column < columns; ++column) {
            // The text is fetched before its length because the fetch may convert the value, and
            // the byte count has to describe the converted text. A NULL column is stored as an
            // empty string.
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
    return DatabaseConnections::hasTable(getDatabasePath(), tableName_);
}

bool ZelkBaseManager::createTableWithTableSetting(const std::string& columns) {
    // Columns "name text" become "( id integer primary key autoincrement, name text )", which
    // makes id the row id that insertRow returns.
    if (!sqlExec("create table " + tableName_ + " ( id integer primary key autoincrement, " +
                 columns + " )"))
        return false;
    DatabaseConnections::tableCreated(getDatabasePath(), tableName_);
    return addColumn();
}

bool ZelkBaseManager::addColumnWithArray(engine::Array* columns) {
    if (!columns)
        return true;
    for (engine::Ref* object : *columns) {
        auto* column = dynamic_cast<engine::String*>(object);
        if (!column)
            break;
        // The result is ignored on purpose of the loop: SQLite refuses a column that already
        // exists, and the remaining columns are still tried.
        sqlExec("alter table " + tableName_ + " add column " + column->getString());
    }
    return true;
}

bool ZelkBaseManager::runSQLFile(const std::string& fileName) {
    const std::string script = engine::FileUtils::instance().getStringFromFile(fileName);
    // The script runs line by line right away unless deferScript takes it over.
    if (!DatabaseTransaction::deferScript(getDatabasePath(), fileName, script))
        DatabaseConnections::runEachLine(getDatabasePath(), script);
    return true;
}

bool ZelkBaseManager::deleteTable() {
    if (!sqlExec("DROP TABLE '" + tableName_ + "'"))
        return false;
    DatabaseConnections::tableDropped(getDatabasePath(), tableName_);
    return true;
}
std::string ZelkBaseManager::createWhereFromEntity(ZelkBaseEntity* record) {
    if (!record)
        return {};
    const std::vector<std::string>& keys = record->allKeys();
    const std::vector<std::string> values = valuesOf(record);
    std::vector<std::string> terms;
    // A record with id 7 and name it's gives "id = '7' AND name = 'it''s'", complete SQL that
    // needs no bound values.
    for (size_t i = 0; i < keys.size(); ++i)
        terms.push_back(keys[i] + " = " + sqlLiteral(values[i]));
    return joined(terms, "", " AND ");
}

// The placeholders follow allKeys, the same order in which valuesOf lists the values to bind.
std::string ZelkBaseManager::createBoundWhereFromEntity(ZelkBaseEntity* record) {
    return record ? joined(record->allKeys(), " = ?", " AND ") : std::string();
}

engine::Array* ZelkBaseManager::selectAll() {
    return sqlPrepare("select * from " + tableName_);
}

engine::Array* ZelkBaseManager::selectWithWhere(const std::string& where) {
    // The condition enters the statement as written, so text values in it have to be quoted
    // already.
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
    // The insert is tried even for a record with an id. If row 7 exists, the primary key makes the
    // insert fail and the update below takes over; if it does not, the row is created with that
    // id.
    if (int64_t id = insertRow("insert into " + tableName_ + " (" + joined(keys, "", ", ") +
                                   ") values (" + joined(placeholders, "", ", ") + ")",
                               values)) {
        ZelkBaseEntity* stored = createRecord();
        for (size_t i = 0; i < keys.size(); ++i)
            stored->setObject(engine::String::create(values[i]), keys[i]);
        // Set after the copied values, so that the row id SQLite assigned replaces any id among
        // them.
        stored->setObject(engine::String::create(std::to_string(id)), "id");
        return stored;
    }
    if (int id = record->getId(); id != 0) {
        // The id goes last to match the final placeholder, the one in "where id = ?".
        values.push_back(std::to_string(id));
        sqlExecWithValues(
            "update " + tableName_ + " set " + joined(keys, " = ?", ", ") + " where id = ?",
            values);
        return record;
    }
    // A failed insert without an id may be due to a missing column, so addColumn runs before
    // another try; the falling count ends the recursion.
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
    // A null or empty record leaves "where" without a condition, which SQLite rejects as
    // incomplete, so no row is deleted.
    return sqlExecWithValues(
        "delete from " + tableName_ + " where " + createBoundWhereFromEntity(record),
        valuesOf(record));
}

bool ZelkBaseManager::beginTransaction() {
    if (holdingConnection_ || DatabaseTransaction::connectionFor(getDatabasePath()) || !connectDB())
        return false;
    // Autocommit is off while a transaction is open on the connection, and SQLite does not nest
    // BEGIN.
    if (!sqlite3_get_autocommit(db_) ||
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        closeDB();
        return false;
    }
    holdingConnection_ = true;
    return true;
}

bool ZelkBaseManager::commitTransaction() {
    if (!holdingConnection_)
        return false;
    const bool committed = DatabaseConnections::commit(getDatabasePath());
    // Cleared even when the commit fails, and before closeDB, which would otherwise keep db_.
    holdingConnection_ = false;
    closeDB();
    return committed;
}

void ZelkBaseManager::rollbackTransaction() {
    if (!holdingConnection_)
        return;
    DatabaseConnections::rollback(getDatabasePath());
    holdingConnection_ = false;
    closeDB();
}

bool ZelkBaseManager::isInTransaction() const {
    // SQLite can roll back by itself after some errors, so the flag alone does not prove that the
    // transaction is still open.
    return holdingConnection_ && db_ && !sqlite3_get_autocommit(db_);
}

std::vector<std::string> ZelkBaseManager::valuesOf(ZelkBaseEntity* record) {
    std::vector<std::string> values;
    if (!record)
        return values;
    for (const std::string& key : record->allKeys()) {
        engine::String* value = record->stringForKey(key);
        // A missing value becomes an empty string instead of being skipped, which keeps values and
        // keys aligned index by index.
        values.push_back(value ? value->getString() : std::string());
    }
    return values;
}
