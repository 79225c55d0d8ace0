#include "kit/CommitWatch.h"

#include <sqlite3.h>

#include "engine/platform/DataFolderWatch.h"

namespace {

// The hook runs just before the commit ends; the copy is made after the call returns.
int onCommit(void*) {
    engine::DataFolderWatch::changed();
    return 0;
}

int watchConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, onCommit, nullptr);
    return SQLITE_OK;
}

}  // namespace

void watchCommits() {
    // Only where a copy follows the folder: a connection has one commit hook, and the desktop
    // leaves it free (the kill trials count writes with it).
    if (!engine::DataFolderWatch::hasCopy())
        return;
    // An automatic extension reaches each connection as it opens, wherever it is opened.
    static const bool registered =
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection)) == SQLITE_OK;
    (void)registered;
}
