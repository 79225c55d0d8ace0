#pragma once

#include <string>
#include <utility>
#include <vector>

struct sqlite3;

// One SQLite transaction on a database file for every table manager of that file, from
// construction until commit(): the managers made meanwhile work inside it (they share the
// file's one connection), so a run of changes across tables lands whole or not at all.
// What is not committed is rolled back when the scope ends; a process that dies inside it
// leaves a journal that SQLite plays back at the next open. One scope at a time: a second
// one on any file does not open. A scope that does not open logs nothing: its caller says
// what was not stored.
class DatabaseTransaction {
  public:
    // The file name is relative to the writable directory, as the managers name it.
    explicit DatabaseTransaction(const std::string& databaseFileName);
    ~DatabaseTransaction();
    DatabaseTransaction(const DatabaseTransaction&) = delete;
    DatabaseTransaction& operator=(const DatabaseTransaction&) = delete;

    // False once the scope ended, or once SQLite rolled its transaction back by itself (a
    // full disk, an I/O error): what follows would otherwise commit on its own.
    bool isOpen() const;
    // Why the scope did not open (SQLite's message), for the caller's one log line.
    const std::string& error() const { return error_; }
    // True when every change was committed; otherwise they are rolled back. Ends the scope.
    // The seed scripts deferred to it run first, once each.
    bool commit();

    // The connection of the open scope on the file at `path`, or null.
    static sqlite3* connectionFor(const std::string& path);
    // Inside an open scope on the file, keeps the script to run at its commit (once, however
    // often it is asked for, after every table the scope makes exists) and returns true.
    static bool deferScript(const std::string& path, const std::string& fileName,
                            const std::string& script);

  private:
    void end();

    std::string path_;
    std::string error_;
    sqlite3* db_ = nullptr;
    std::vector<std::pair<std::string, std::string>> deferredScripts_;
};
