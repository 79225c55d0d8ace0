/*
 * Binds the AreaData table to its database file, columns, first-time script and record type. The
 * base class drives these steps through the overridden methods.
 */
#include "data/AreaDataManager.h"

#include "data/AreaData.h"

AreaDataManager* AreaDataManager::create() {
    auto* manager = new AreaDataManager();
    return engine::finishCreate(manager, manager->init());
}

bool AreaDataManager::init() {
    // The same database file as AppToAppManager uses, with a table of its own.
    setDatabaseFileName("new.db");
    setTableName("AreaData");
    return ZelkBaseManager::init();
}

bool AreaDataManager::createTable() {
    // These names must match the keys AreaData reads and writes.
    return createTableWithTableSetting(
        "area INTEGER DEFAULT 0, name nvarchar(32), jaName nvarchar(32), unlock INTEGER DEFAULT 0, "
        "clearFlag INTEGER DEFAULT 0");
}

bool AreaDataManager::runAfterCreateTableOnce() {
    return runSQLFile("default.sql");
}

ZelkBaseEntity* AreaDataManager::createRecord() {
    return AreaData::create();
}
