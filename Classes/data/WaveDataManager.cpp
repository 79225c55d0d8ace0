/*
 * Binds the WavaData table to its file, columns, starting script and record type.
 */
#include "data/WaveDataManager.h"

#include "data/WaveData.h"

WaveDataManager* WaveDataManager::create() {
    auto* manager = new WaveDataManager();
    return engine::finishCreate(manager, manager->init());
}

bool WaveDataManager::init() {
    setDatabaseFileName("new.db");
    // SQL that reads or fills this table has to use exactly this name, which differs from the
    // record class's.
    setTableName("WavaData");
    return ZelkBaseManager::init();
}

bool WaveDataManager::createTable() {
    return createTableWithTableSetting(
        "stage INTEGER DEFAULT 0, wave INTEGER DEFAULT 0, type INTEGER DEFAULT 0");
}

bool WaveDataManager::runAfterCreateTableOnce() {
    return runSQLFile("default.sql");
}

ZelkBaseEntity* WaveDataManager::createRecord() {
    return WaveData::create();
}
