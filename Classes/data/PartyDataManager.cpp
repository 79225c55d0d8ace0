/*
 * Ties the base manager to one table: init names the file and the table before the base init runs,
 * createTable gives the columns, and createRecord supplies the record type for rows.
 */
#include "data/PartyDataManager.h"

#include "data/PartyData.h"

PartyDataManager* PartyDataManager::create() {
    auto* manager = new PartyDataManager();
    return engine::finishCreate(manager, manager->init());
}

bool PartyDataManager::init() {
    setDatabaseFileName("new.db");
    setTableName("PartyData");
    return ZelkBaseManager::init();
}

bool PartyDataManager::createTable() {
    // These column names are the keys PartyData reads and writes.
    return createTableWithTableSetting(
        "name nvarchar(32), jaName nvarchar(32), abilityName nvarchar(32), abilityJaName "
        "nvarchar(32), type INTEGER DEFAULT 0, level INTEGER DEFAULT 0");
}

bool PartyDataManager::runAfterCreateTableOnce() {
    return runSQLFile("default.sql");
}

ZelkBaseEntity* PartyDataManager::createRecord() {
    return PartyData::create();
}
