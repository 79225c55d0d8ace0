/*
 * Binds the StageDefeat table to its file, columns and record type.
 */
#include "data/StageDefeatManager.h"

#include "data/StageDefeat.h"

StageDefeatManager* StageDefeatManager::create() {
    auto* manager = new StageDefeatManager();
    return engine::finishCreate(manager, manager->init());
}

bool StageDefeatManager::init() {
    setDatabaseFileName("new.db");
    setTableName("StageDefeat");
    return ZelkBaseManager::init();
}

// The columns match the keys of StageDefeat's accessors; a row given just its area and stage
// starts with no defeats and no hint.
bool StageDefeatManager::createTable() {
    return createTableWithTableSetting(
        "area INTEGER DEFAULT 0, stage INTEGER DEFAULT 0, defeats INTEGER DEFAULT 0, hinted "
        "INTEGER DEFAULT 0");
}

ZelkBaseEntity* StageDefeatManager::createRecord() {
    return StageDefeat::create();
}
