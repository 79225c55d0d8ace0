/*
 * Ties the EnemyData table to its file, its columns and its record class.
 */
#include "data/EnemyDataManager.h"

#include "data/EnemyData.h"

EnemyDataManager* EnemyDataManager::create() {
    auto* manager = new EnemyDataManager();
    return engine::finishCreate(manager, manager->init());
}

// The base init runs last, when both names are already set.
bool EnemyDataManager::init() {
    setDatabaseFileName("new.db");
    setTableName("EnemyData");
    return ZelkBaseManager::init();
}

// The column names must match the keys that EnemyData uses.
bool EnemyDataManager::createTable() {
    return createTableWithTableSetting(
        "name nvarchar(32), jaName nvarchar(32), type INTEGER DEFAULT 0, area INTEGER DEFAULT 0, "
        "hp INTEGER DEFAULT 0, atack INTEGER DEFAULT 0");
}

bool EnemyDataManager::runAfterCreateTableOnce() {
    return runSQLFile("default.sql");
}

ZelkBaseEntity* EnemyDataManager::createRecord() {
    return EnemyData::create();
}
