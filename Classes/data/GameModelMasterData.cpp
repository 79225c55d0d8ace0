/*
 * Fills the five master tables from CSV files and holds the small CSV reader used for it. For each
 * table, importTable reads the file into an array of lines, each an array of field strings, and a
 * fill function copies the fields by index into a record that is saved. Every table has its own
 * transaction, so one that fails does not undo the others. Tables that already hold rows are left
 * alone.
 */
#include "AreaData.h"
#include "AreaDataManager.h"
#include "EnemyData.h"
#include "EnemyDataManager.h"
#include "GameModel.h"
#include "PartyData.h"
#include "PartyDataManager.h"
#include "PlayerParameterManager.h"
#include "StageData.h"
#include "StageDataManager.h"
#include "WaveData.h"
#include "WaveDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

engine::String* field(engine::Array* fields, size_t index) {
    return fields->at<engine::String>(index);
}

int integerField(engine::Array* fields, size_t index) {
    return field(fields, index)->intValue();
}

// Reads fields 1 to 6, so a line needs at least 7 fields; the count given to importTable and the
// highest index here have to change together.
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

// Field 0 of a line is the author's label; a line needs every field up to the last one read.
template <typename Manager, typename Record>
void importTable(const char* fileName, size_t fieldsPerLine,
                 void (*fill)(Record*, engine::Array*)) {
    Manager* manager = Manager::create();
    // Each save inserts, so importing into a filled table would add every line a second time, next
    // to rows whose unlock and clear flags may have changed since.
    if (manager->selectAll()->count() > 0)
        return;
    engine::Array* lines = GameModel::createArrayFromCsv(fileName);
    // beginTransaction is tried last, so neither reason for returning here leaves a transaction
    // open.
    if (lines->empty() || !manager->beginTransaction())
        return;
    // One record serves every line; each save inserts a new row.
    Record* record = Record::create();
    for (engine::Ref* line : *lines) {
        // SQLite drops the transaction by itself on a full disk; stop rather than autocommit.
        if (!manager->isInTransaction())
            break;
        auto* fields = dynamic_cast<engine::Array*>(line);
        if (!fields || fields->count() < fieldsPerLine)
            continue;
        // The fill functions set the same columns for every line, so nothing of the line before
        // stays in the shared record.
        fill(record, fields);
        manager->save(record);
    }
    // A table left empty would commit just as well, and no one would know why.
    if (manager->isInTransaction() && manager->selectAll()->count() == 0) {
        manager->rollbackTransaction();
        engine::log("GameModel: no line of %s could be stored; the next start tries again",
                    fileName);
        return;
    }
    if (!manager->commitTransaction())
        engine::log("GameModel: %s was not imported; its table stays empty until the next start",
                    fileName);
}

}  // namespace

void GameModel::checkDatabase() {
    PlayerParameterManager::create()->checkIntegrity();
}

// Each number is one more than the highest index its fill function reads: fillStageData reads up
// to 7 and asks for 8.
void GameModel::importMasterData() {
    importTable<EnemyDataManager>("EnemyData.csv", 7, fillEnemyData);
    importTable<AreaDataManager>("AreaData.csv", 6, fillAreaData);
    importTable<StageDataManager>("StageData.csv", 8, fillStageData);
    importTable<WaveDataManager>("WaveData.csv", 4, fillWaveData);
    importTable<PartyDataManager>("PartyData.csv", 7, fillPartyData);
}

engine::Array* GameModel::createArrayFromCsv(const std::string& fileName) {
    return createArrayFromCsvText(engine::FileUtils::instance().getStringFromFile(fileName));
}

engine::Array* GameModel::createArrayFromCsvText(const std::string& text) {
    engine::Array* lines = engine::Array::create();
    // split makes only String pieces, which the cast relies on.
    for (engine::Ref* line : *split(text, '\n'))
        lines->addObject(split(static_cast<engine::String*>(line)->getString(), ','));
    return lines;
}

// For "a,,b" start 0 and found 1 give "a"; then start and found are both 2, which adds nothing;
// the tail from 3 gives "b". That is two pieces with "b" at index 1, so a CSV line needs text in
// every field.
engine::Array* GameModel::split(const std::string& text, char separator) {
    engine::Array* pieces = engine::Array::create();
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        if (found > start)
            pieces->addObject(engine::String::create(text.substr(start, found - start)));
        start = found + 1;
    }
    // Without this the text after the last separator would be lost; a text that ends in the
    // separator adds nothing here.
    if (start < text.size())
        pieces->addObject(engine::String::create(text.substr(start)));
    return pieces;
}
