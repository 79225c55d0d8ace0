/*
 * Binds the StorePurchase table to its file, columns and record type.
 */
#include "data/StorePurchaseManager.h"

#include "data/GameModel.h"
#include "data/StorePurchase.h"

StorePurchaseManager* StorePurchaseManager::create() {
    auto* manager = new StorePurchaseManager();
    return engine::finishCreate(manager, manager->init());
}

bool StorePurchaseManager::init() {
    setDatabaseFileName(GameModel::kDatabaseFileName);
    setTableName("StorePurchase");
    return ZelkBaseManager::init();
}

// The default state 0 equals StorePurchase::kOpen, so a purchase inserted without a state counts
// as open; keep the two in step.
bool StorePurchaseManager::createTable() {
    return createTableWithTableSetting("productId nvarchar(64), state INTEGER DEFAULT 0");
}

ZelkBaseEntity* StorePurchaseManager::createRecord() {
    return StorePurchase::create();
}
