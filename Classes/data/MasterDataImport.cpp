/*
 * Prepares the game's database at start-up and fills the master tables from CSV files, all in one
 * transaction. checkDatabase looks at the file and goes on to importMasterData, which opens the
 * transaction, lets storeStartUpData write the format number, make the other tables and import
 * five CSV files, and then commits. A lost transaction travels back as false through importTable
 * and storeStartUpData, so no commit is tried. A table is filled only while it is empty.
 */
#include "data/MasterDataImport.h"

#include "data/AppToAppManager.h"
#include "data/AreaData.h"
#include "data/AreaDataManager.h"
#include "data/EnemyData.h"
#include "data/EnemyDataManager.h"
#include "data/GameModel.h"
#include "data/PartyData.h"
#include "data/PartyDataManager.h"
#include "data/PlayerParameterManager.h"
#include "data/PresentManager.h"
#include "data/StageData.h"
#include "data/StageDataManager.h"
#include "data/TutorialStateManager.h"
#include "data/WaveData.h"
#include "data/WaveDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "kit/DatabaseConnections.h"
#include "kit/DatabaseTransaction.h"

namespace {

engine::String* field(engine::Array* fields, size_t index) {
    return fields->at<engine::String>(index);
}

int integerField(engine::Array* fields, size_t index) {
    return field(fields, index)->intValue();
}

void fillEnemyData(EnemyData* record, engine::Array* fields) {
    record->setName(field(fields, 1));
    record->setJaName(field(fields, 2));
    record->setType(integerField(fields, 3));
    record->setArea(integerField(fields, 4));
    record->setHp(integerField(fields, 5));
    record->setAtack(integerField(fields, 6));
}

void fillAreaData(AreaData* record, engine::Array* fields) {
    record->setArea(integerField(fields, 1));
    record->setName(field(fields, 2));
    record->setJaName(field(fields, 3));
    record->setUnlockFlag(integerField(fields, 4));
    record->setClearFlag(integerField(fields, 5));
}

void fillStageData(StageData* record, engine::Array* fields) {
    record->setArea(integerField(fields, 1));
    record->setStage(integerField(fields, 2));
    record->setWave(integerField(fields, 3));
    record->setExp(integerField(fields, 4));
    record->setGold(integerField(fields, 5));
    record->setUnlockFlag(integerField(fields, 6));
    record->setClearFlag(integerField(fields, 7));
}

void fillWaveData(WaveData* record, engine::Array* fields) {
    record->setStage(integerField(fields, 1));
    record->setWave(integerField(fields, 2));
    record->setType(integerField(fields, 3));
}

void fillPartyData(PartyData* record, engine::Array* fields) {
    record->setName(field(fields, 1));
    record->setJaName(field(fields, 2));
    record->setAbilityName(field(fields, 3));
    record->setAbilityJaName(field(fields, 4));
    record->setAbilityType(integerField(fields, 5));
    record->setLevel(integerField(fields, 6));
}

// Asks for one id only, so a full table is not loaded just to learn that it has rows. The table
// name becomes part of the SQL text, so it must be a fixed name from this code.
bool isEmpty(ZelkBaseManager* manager, const char* table) {
    return manager->sqlPrepare(std::string("select id from ") + table + " limit 1")->empty();
}

// Field 0 of a line is the author's label; a line needs every field up to the last one read.
// False once SQLite has given up the transaction (a full disk): the rest would autocommit.
template <typename Manager, typename Record>
bool importTable(const DatabaseTransaction& transaction, const char* table, const char* fileName,
                 size_t fieldsPerLine, void (*fill)(Record*, engine::Array*)) {
    // The manager is created before isEmpty, so that its table exists when the query names it.
    Manager* manager = Manager::create();
    // Rows already there are a success: false would end the import of the tables after this one.
    if (!isEmpty(manager, table))
        return true;
    engine::Array* lines = MasterDataImport::createArrayFromCsv(fileName);
    // One record serves every line; each save inserts a new row.
    Record* record = Record::create();
    bool stored = false;
    for (engine::Ref* line : *lines) {
        if (!transaction.isOpen())
            return false;
        auto* fields = dynamic_cast<engine::Array*>(line);
        if (!fields || fields->count() < fieldsPerLine)
            continue;
        fill(record, fields);
        // save has to stand on the left of ||: with stored first, every line after the first
        // success would be skipped. An id of 0 counts as not stored.
        stored = manager->save(record)->getId() != 0 || stored;
    }
    // This is logged but does not fail the start-up; the other tables can still be committed.
    if (!stored && !lines->empty())
        engine::log("GameModel: no line of %s could be stored; the next start tries again",
                    fileName);
    // The loop looks before each save, so a transaction lost in the last save shows only here.
    return transaction.isOpen();
}

// The tables that are not master data: made in the same transaction, so that the seed
// script runs once, after all of them exist.
void makeTheOtherTables() {
    PlayerParameterManager::create();
    AppToAppManager::create();
    PresentManager::create();
    TutorialStateManager::create();
}

// DatabaseConnections gets this full path, while DatabaseTransaction below gets the bare file
// name; both must mean the same file.
std::string databasePath() {
    return engine::FileUtils::instance().getWritablePath() + GameModel::kDatabaseFileName;
}

bool storeStartUpData(const DatabaseTransaction& transaction) {
    // A commit that writes the file's format number proves the file writable at each start.
    if (!DatabaseConnections::setFormatVersion(databasePath(), GameModel::kDatabaseFormatVersion))
        return false;
    makeTheOtherTables();
    // The && chain stops at the first table that finds the transaction gone, so later tables are
    // not written outside it. Each number is one more than the highest index its fill function
    // reads: fillAreaData reads up to 5 and asks for 6.
    return importTable<EnemyDataManager>(transaction, "EnemyData", "EnemyData.csv", 7,
                                         fillEnemyData) &&
           importTable<AreaDataManager>(transaction, "AreaData", "AreaData.csv", 6, fillAreaData) &&
           importTable<StageDataManager>(transaction, "StageData", "StageData.csv", 8,
                                         fillStageData) &&
           importTable<WaveDataManager>(transaction, "WavaData", "WaveData.csv", 4, fillWaveData) &&
           importTable<PartyDataManager>(transaction, "PartyData", "PartyData.csv", 7,
                                         fillPartyData);
}

}  // namespace

// A failed check alone does not stop the start: the answer is false here only when the file also
// gives no connection. If the check fails but the file opens, the result of the import decides.
bool MasterDataImport::checkDatabase() {
    // A file that cannot be opened at all has had its one line from the check.
    if (!DatabaseConnections::checkIntegrity(databasePath()) &&
        !DatabaseConnections::connectionFor(databasePath()))
        return false;
    return importMasterData();
}

bool MasterDataImport::importMasterData() {
    // Asked here too, because importMasterData can also be called without checkDatabase.
    if (!DatabaseConnections::connectionFor(databasePath())) {
        engine::log("GameModel: %s cannot be opened; nothing can be stored",
                    databasePath().c_str());
        return false;
    }
    // Declared outside the condition, so that its error text can still be read when a step fails.
    DatabaseTransaction transaction(GameModel::kDatabaseFileName);
    if (transaction.isOpen() && storeStartUpData(transaction) && transaction.commit())
        return true;
    // With an error text of "disk full" the log line says "cannot be written (disk full)"; without
    // one the brackets are left out.
    const std::string why = transaction.error().empty() ? "" : " (" + transaction.error() + ")";
    engine::log("GameModel: %s cannot be written%s; nothing of the start-up was stored",
                databasePath().c_str(), why.c_str());
    return false;
}

engine::Array* MasterDataImport::createArrayFromCsv(const std::string& fileName) {
    return createArrayFromCsvText(engine::FileUtils::instance().getStringFromFile(fileName));
}

// A blank line makes no entry, because split drops empty pieces.
engine::Array* MasterDataImport::createArrayFromCsvText(const std::string& text) {
    engine::Array* lines = engine::Array::create();
    for (engine::Ref* line : *split(text, '\n'))
        lines->addObject(split(static_cast<engine::String*>(line)->getString(), ','));
    return lines;
}

// Empty pieces are not kept, so the fields after one move down: "7,,9" gives "7" and "9", with "9"
// at index 1 and not 2. The count drops with them, and importTable skips a line whose count is too
// low.
engine::Array* MasterDataImport::split(const std::string& text, char separator) {
    engine::Array* pieces = engine::Array::create();
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        if (found > start)
            pieces->addObject(engine::String::create(text.substr(start, found - start)));
        start = found + 1;
    }
    if (start < text.size())
        pieces->addObject(engine::String::create(text.substr(start)));
    return pieces;
}
