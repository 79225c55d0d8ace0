#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Array;
}
struct sqlite3;
class ZelkBaseEntity;

// The manager of one table of the database file in the writable directory. Every
// operation works on the file's one connection of the process (DatabaseConnections) and commits
// before it returns, except inside a transaction (the manager's own, or a DatabaseTransaction
// scope on the file), whose changes land together at its commit.
// Values reach SQLite as bound parameters; only identifiers (table and column names,
// which come from the code) are part of the SQL text. The one exception is the clause
// createWhereFromEntity hands out, whose values are quoted literals.
class ZelkBaseManager : public engine::Ref {
  public:
    ~ZelkBaseManager() override;

    // Makes the table when it is missing, then runs runAfterCreateTableOnce(); always true.
    virtual bool init();
    virtual bool createTable() { return true; }
    // The hook for bringing an older table's columns up to date; save() calls it.
    virtual bool addColumn() { return true; }
    virtual bool runAfterCreateTableOnce() { return true; }

    // True when the file's connection is open (opened now if need be). A file SQLite cannot
    // read as a database is moved aside as "<name>.corrupt-<unix time>" and a fresh one is
    // opened in its place.
    bool connectDB();
    // Lets go of the connection; it stays open for the next operation.
    void closeDB();
    // Runs SQLite's quick check over the whole file (the start-up does, once): a file whose
    // schema reads but whose data is damaged is moved aside like an unreadable one, so the
    // next open makes a fresh one. False, with one log line, when it was moved or cannot be
    // opened.
    bool checkIntegrity();

    // Runs every statement of the text in turn, stopping at the first error.
    bool sqlExec(const std::string& sql, int (*callback)(void*, int, char**, char**) = nullptr);
    // Runs one statement with the values bound to its parameters in order.
    bool sqlExecWithValues(const std::string& sql, const std::vector<std::string>& values);
    // The rows of one SELECT as records of this table's record class (see createRecord);
    // an empty array when the statement cannot be prepared.
    engine::Array* sqlPrepare(const std::string& sql, const std::vector<std::string>& values = {});

    bool checkTable();
    bool createTableWithTableSetting(const std::string& columns);
    // Null elements end the list; failures are ignored. Always true.
    bool addColumnWithArray(engine::Array* columns);
    // Runs each line of the resource file that holds a semicolon; failing lines are skipped.
    // Inside a DatabaseTransaction scope the file runs once, at the scope's commit.
    bool runSQLFile(const std::string& fileName);
    bool deleteTable();

    // "key = 'value' AND ..." over the record's keys in order, each value an SQL string
    // literal with its quotes doubled, ready for selectWithWhere and deleteWithWhere.
    std::string createWhereFromEntity(ZelkBaseEntity* record);
    engine::Array* selectAll();
    engine::Array* selectWithWhere(const std::string& where);
    // The rows whose columns equal every value of the pattern; none for an empty pattern.
    engine::Array* selectWithEntity(ZelkBaseEntity* record);
    // Inserts the record and returns a record of its values with the new row's "id"
    // (SQLite's row id, not read back); when the insert fails
    // on a record with an id, updates that row and returns the record passed in.
    ZelkBaseEntity* save(ZelkBaseEntity* record);
    bool deleteAll();
    bool deleteWithWhere(const std::string& where);
    bool deleteWithEntity(ZelkBaseEntity* record);

    // One connection and one SQLite transaction for every operation until commit or
    // rollback, so that a run of saves lands whole or not at all. False inside a
    // DatabaseTransaction scope on the same file, which already holds the changes together.
    bool beginTransaction();
    // Rolls back instead when the commit fails; true when the rows were committed.
    bool commitTransaction();
    void rollbackTransaction();
    // False once SQLite has rolled the transaction back by itself (disk full, I/O error).
    bool isInTransaction() const;

  protected:
    ZelkBaseManager() = default;

    void setDatabaseFileName(std::string name) { databaseFileName_ = std::move(name); }
    void setTableName(std::string name) { tableName_ = std::move(name); }
    // The record each result row becomes; subclasses return their table's record class.
    virtual ZelkBaseEntity* createRecord();

  private:
    // How often save() tries again after addColumn() when an insert without id fails.
    static constexpr int kSaveRetriesAfterAddColumn = 1;

    // The writable directory followed by the database file name.
    std::string getDatabasePath() const;
    // The new row's id, or 0 when the insert failed.
    int64_t insertRow(const std::string& sql, const std::vector<std::string>& values);
    ZelkBaseEntity* saveAllowingRetries(ZelkBaseEntity* record, int retriesLeft);
    static std::vector<std::string> valuesOf(ZelkBaseEntity* record);
    // "key = ? AND ..." over the record's keys; valuesOf(record) binds to it.
    static std::string createBoundWhereFromEntity(ZelkBaseEntity* record);

    std::string databaseFileName_ = "default.db";
    std::string tableName_;
    sqlite3* db_ = nullptr;
    // This manager began the connection's open transaction (beginTransaction).
    bool holdingConnection_ = false;
};
