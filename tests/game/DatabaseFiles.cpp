/*
 * Copies a database as a single file, which is complete only once its connections are closed.
 */
#include "DatabaseFiles.h"

#include "kit/DatabaseConnections.h"

namespace fs = std::filesystem;

void copyDatabase(const fs::path& database, const fs::path& copy) {
    DatabaseConnections::closeAll();
    fs::copy_file(database, copy, fs::copy_options::overwrite_existing);
}

void restoreDatabase(const fs::path& copy, const fs::path& database) {
    DatabaseConnections::closeAll();
    // A log left from the old file could be played into the restored one.
    for (const char* companion : {"-wal", "-shm", "-journal"})
        fs::remove(database.string() + companion);
    fs::copy_file(copy, database, fs::copy_options::overwrite_existing);
}
