/*
 * Binds the AppToApp table to its database file, columns, first-time script and record type. The
 * base class drives these steps through the overridden methods.
 */
#include "data/AppToAppManager.h"

#include "data/AppToApp.h"

AppToAppManager* AppToAppManager::create() {
    auto* manager = new AppToAppManager();
    return engine::finishCreate(manager, manager->init());
}

bool AppToAppManager::init() {
    // The file and table are named before the base class's init() runs.
    setDatabaseFileName("new.db");
    setTableName("AppToApp");
    return ZelkBaseManager::init();
}

bool AppToAppManager::createTable() {
    // These names must match the keys AppToApp reads and writes.
    return createTableWithTableSetting(
        "name nvarchar(32), jaName nvarchar(32), package nvarchar(32), appId nvarchar(32), "
        "presentNum INTEGER DEFAULT 0, gettableFlag INTEGER DEFAULT 0");
}

bool AppToAppManager::runAfterCreateTableOnce() {
    // AreaDataManager names the same script for its own table.
    return runSQLFile("default.sql");
}

ZelkBaseEntity* AppToAppManager::createRecord() {
    return AppToApp::create();
}
