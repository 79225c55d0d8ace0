/*
 * Ties the base manager to the table of presents: init sets the file and table names before the
 * base init runs, and createRecord makes rows come back as Present records.
 */
#include "data/PresentManager.h"

#include "data/Present.h"

PresentManager* PresentManager::create() {
    auto* manager = new PresentManager();
    return engine::finishCreate(manager, manager->init());
}

bool PresentManager::init() {
    setDatabaseFileName("new.db");
    setTableName("Present");
    return ZelkBaseManager::init();
}

bool PresentManager::createTable() {
    // The columns are the keys of Present. The flag defaults to 0, so a row inserted without it is
    // not claimable.
    return createTableWithTableSetting(
        "presentId nvarchar(32), presentStr nvarchar(32), presentStrJa nvarchar(32), "
        "presentGettableFlag INTEGER DEFAULT 0, presentNum INTEGER DEFAULT 0, presentType INTEGER "
        "DEFAULT 0");
}

bool PresentManager::runAfterCreateTableOnce() {
    return runSQLFile("default.sql");
}

ZelkBaseEntity* PresentManager::createRecord() {
    return Present::create();
}
