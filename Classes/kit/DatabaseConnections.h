#pragma once

#include <string>

struct sqlite3;

// The process's one SQLite connection per database file, opened at its first use and kept
// until the file is moved aside or the process ends. Only the handle lives long: every
// statement outside a transaction commits (and syncs) before it returns, and no row is
// cached, so every read sees the last committed write. The file's tables are looked up in
// the schema once; a table made inside a transaction counts as known once it commits.
class DatabaseConnections {
  public:
    // The connection on the file at `path`, opened the first time (SQLite makes the file).
    // A file SQLite cannot read as a database is moved aside and a fresh one opened. Null
    // when the file cannot be opened at all.
    static sqlite3* connectionFor(const std::string& path);
    // Runs each line of the script that holds a semicolon by itself; a failing line is
    // skipped and the next one runs.
    static void runEachLine(const std::string& path, const std::string& script);
    // Closes the connection on the file, if there is one: before it is moved or removed.
    static void close(const std::string& path);
    // Closes every connection (tests that remove their data folder).
    static void closeAll();

    // Renames the file to "<path>.corrupt-<unix time>", with any journal beside it, after
    // closing its connection; one log line names both paths. False when it cannot be moved.
    static bool moveAside(const std::string& path, const char* why);

    // Runs SQLite's quick check over the whole file: a file whose schema reads but whose
    // data is damaged is moved aside like an unreadable one, so the next use makes a fresh
    // one. False, with one log line, when it was moved or cannot be opened.
    static bool checkIntegrity(const std::string& path);
    // Writes the file's format number (SQLite's user_version); false when it cannot.
    static bool setFormatVersion(const std::string& path, int version);

    // Whether the table exists, asking the schema only the first time.
    static bool hasTable(const std::string& path, const std::string& table);
    // The table was made (or dropped) on the file's connection.
    static void tableCreated(const std::string& path, const std::string& table);
    static void tableDropped(const std::string& path, const std::string& table);

    // End the connection's open transaction, keeping the known tables true to what is
    // stored. commit() is false, and the changes are rolled back, when SQLite refuses the
    // commit or has rolled back by itself (a full disk, an I/O error).
    static bool commit(const std::string& path);
    static void rollback(const std::string& path);
};
