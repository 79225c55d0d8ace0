/*
 * Wraps one SQLite statement from prepare to finalize and turns SQLite errors into exceptions.
 * Callers bind the parameters, then step through the rows and read columns while step() returns
 * true. Binding has to come first: SQLite refuses it once a statement has been stepped and not
 * reset, and there is no reset here.
 */
#include "SqliteStatement.h"

#include <stdexcept>

namespace devserver {

namespace {

// sqlite3_errmsg describes the connection's latest call, so it must be read before anything else
// uses the connection.
void check(sqlite3* db, int result) {
    if (result != SQLITE_OK)
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
    // If this throws, the destructor does not run, but SQLite leaves the statement null on
    // failure, so nothing leaks.
    check(db_, sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    check(db_, sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be bound.
    check(db_, sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                                 SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::optional<std::string>& value) {
    if (value)
        return bind(index, *value);
    check(db_, sqlite3_bind_null(statement_, index));
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, const std::string& bytes) {
    check(db_, sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                                 SQLITE_TRANSIENT));
    return *this;
}

bool SqliteStatement::step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
}

void SqliteStatement::run() {
    while (step()) {
    }
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

// NULL and a zero-length value both come back as an empty string; isNull tells them apart.
std::string SqliteStatement::text(int column) const {
    // Blobs come back whole, zero bytes included.
    const void* data = sqlite3_column_blob(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                : std::string();
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace devserver
