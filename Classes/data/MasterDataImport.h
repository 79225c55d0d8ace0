#pragma once

#include <string>

namespace engine {
class Array;
}  // namespace engine

// The database file's start-up: its check, the tables the game needs, the seed script and
// the master data from the CSV files, and the CSV reading itself.
class MasterDataImport {
  public:
    MasterDataImport() = delete;

    // Checks the database file once (see ZelkBaseManager::checkIntegrity; a damaged file is
    // replaced by a fresh one), then makes sure it holds what the game needs
    // (importMasterData). False, with one log line, when the store cannot be written.
    static bool checkDatabase();
    // In one transaction: makes every missing table, runs "default.sql" once when it made
    // any, and fills each empty master-data table from its CSV file, in the order
    // EnemyData, AreaData, StageData, WavaData, PartyData; a table holding any row is left
    // alone and its file is not read. A start that dies half-way leaves the file as it
    // was, and the next start does it all. False, with one log line, when the transaction
    // could not be committed (nothing of it is stored) or the file cannot be written.
    static bool importMasterData();
    // The lines of a resource file, each an array of its non-empty comma-separated fields.
    static engine::Array* createArrayFromCsv(const std::string& fileName);
    // The same for a file's content.
    static engine::Array* createArrayFromCsvText(const std::string& text);
    // The non-empty pieces of the text between separators.
    static engine::Array* split(const std::string& text, char separator);
};
