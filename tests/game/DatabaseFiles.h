#pragma once

#include <filesystem>

// A copy of the whole store, and the store put back from one, as between two runs of the
// game: the process's connections are closed first, which folds the write-ahead log into
// the file, and a log or journal left beside the file is removed with the old file.
void copyDatabase(const std::filesystem::path& database, const std::filesystem::path& copy);
void restoreDatabase(const std::filesystem::path& copy, const std::filesystem::path& database);
