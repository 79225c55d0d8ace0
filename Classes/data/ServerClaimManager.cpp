/*
 * Binds the ServerClaim table to its database file, its columns and its record type.
 */
#include "data/ServerClaimManager.h"

#include "data/GameModel.h"
#include "data/ServerClaim.h"

ServerClaimManager* ServerClaimManager::create() {
    auto* manager = new ServerClaimManager();
    return engine::finishCreate(manager, manager->init());
}

bool ServerClaimManager::init() {
    // File and table name are set before the base init() runs.
    setDatabaseFileName(GameModel::kDatabaseFileName);
    setTableName("ServerClaim");
    return ZelkBaseManager::init();
}

// A row inserted with just a kind and a key starts open, unsent and worth 0 jewels.
bool ServerClaimManager::createTable() {
    // open is 1 until the claim is credited or given up; sends counts its sendings.
    return createTableWithTableSetting(
        "kind nvarchar(16), claimKey nvarchar(64), jewels INTEGER DEFAULT 0, open INTEGER "
        "DEFAULT 1, sends INTEGER DEFAULT 0");
}

ZelkBaseEntity* ServerClaimManager::createRecord() {
    return ServerClaim::create();
}
