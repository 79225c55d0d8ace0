/*
 * Binds the StageData table to its file, columns, starting script and record type.
 */
#include "data/StageDataManager.h"

#include "data/StageData.h"

StageDataManager* StageDataManager::create() {
    auto* manager = new StageDataManager();
    return engine::finishCreate(manager, manager->init());
}

bool StageDataManager::init() {
    setDatabaseFileName("new.db");
    setTableName("StageData");
    return ZelkBaseManager::init();
}

// These column names are the keys StageData's accessors use, so a rename has to be made in both
// places.
bool StageDataManager::createTable() {
    return createTableWithTableSetting(
        "area INTEGER DEFAULT 0, stage INTEGER DEFAULT 0, wave INTEGER DEFAULT 0, exp INTEGER "
        "DEFAULT 0, gold INTEGER DEFAULT 0, unlock INTEGER DEFAULT 0, clearFlag INTEGER DEFAULT 0");
}

// WaveDataManager runs a script of the same name for its own table.
bool StageDataManager::runAfterCreateTableOnce() {
    return runSQLFile("default.sql");
}

ZelkBaseEntity* StageDataManager::createRecord() {
    return StageData::create();
}
