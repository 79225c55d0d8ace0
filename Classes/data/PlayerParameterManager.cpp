/*
 * Ties the base manager to the table of named player values: init sets the file and table names
 * ahead of the base init, and createRecord decides that rows become PlayerPrameter records.
 */
#include "data/PlayerParameterManager.h"

#include "data/PlayerPrameter.h"

PlayerParameterManager* PlayerParameterManager::create() {
    auto* manager = new PlayerParameterManager();
    return engine::finishCreate(manager, manager->init());
}

bool PlayerParameterManager::init() {
    setDatabaseFileName("new.db");
    setTableName("PlayerParameter");
    return ZelkBaseManager::init();
}

bool PlayerParameterManager::createTable() {
    // The columns are the keys PlayerPrameter uses for its name and value.
    return createTableWithTableSetting("name nvarchar(32), value INTEGER DEFAULT 0");
}

bool PlayerParameterManager::runAfterCreateTableOnce() {
    return runSQLFile("default.sql");
}

ZelkBaseEntity* PlayerParameterManager::createRecord() {
    return PlayerPrameter::create();
}
