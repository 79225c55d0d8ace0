#pragma once

#include <string>

struct sqlite3;

// One SQLite transaction on a database file for every table manager of that file, from
// construction until commit(): the managers made meanwhile work on its connection, so a run
// of changes across tables lands whole or not at all. What is not committed is rolled back
// when the scope ends; a process that dies inside it leaves a journal that SQLite plays
// back at the next open. One scope at a time: a second one on any file does not open.
class ZelkTransaction {
  public:
    // The file name is relative to the writable directory, as the managers name it.
    explicit ZelkTransaction(const std::string& databaseFileName);
    ~ZelkTransaction();
    ZelkTransaction(const ZelkTransaction&) = delete;
    ZelkTransaction& operator=(const ZelkTransaction&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    // True when every change was committed; otherwise they are rolled back. Ends the scope.
    bool commit();

    // The connection of the open scope on the file at `path`, or null.
    static sqlite3* connectionFor(const std::string& path);

  private:
    void end();

    std::string path_;
    sqlite3* db_ = nullptr;
};
