/*
 * Binds the TutorialState table to its file, columns and record type.
 */
#include "data/TutorialStateManager.h"

#include "data/TutorialState.h"

TutorialStateManager* TutorialStateManager::create() {
    auto* manager = new TutorialStateManager();
    return engine::finishCreate(manager, manager->init());
}

bool TutorialStateManager::init() {
    setDatabaseFileName("new.db");
    setTableName("TutorialState");
    return ZelkBaseManager::init();
}

// TutorialProgress::markDone() names these four columns in its own SQL, so a rename here must be
// repeated there and in TutorialState's keys.
bool TutorialStateManager::createTable() {
    return createTableWithTableSetting(
        "welcome INTEGER DEFAULT 0, firstClear INTEGER DEFAULT 0, slotLevelUp INTEGER DEFAULT 0, "
        "partyLevelUp INTEGER DEFAULT 0");
}

ZelkBaseEntity* TutorialStateManager::createRecord() {
    return TutorialState::create();
}
