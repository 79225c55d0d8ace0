/*
 * Answers questions about promoted apps by filling in a pattern record and selecting the rows that
 * match it. Lookups by app name go through lastMatch() and give null when there is no row;
 * markClaimed() also changes the row and saves it.
 */
#include "data/AppToAppRepository.h"

#include "data/AppToApp.h"
#include "data/AppToAppManager.h"
#include "data/LastMatch.h"
#include "engine/base/String.h"

namespace {

// Sets the name alone, so the app is looked up by nothing else.
AppToApp* namePattern(const std::string& appName) {
    AppToApp* pattern = AppToApp::create();
    pattern->setName(engine::String::create(appName));
    return pattern;
}

}  // namespace

engine::Array* AppToAppRepository::claimable() {
    AppToApp* pattern = AppToApp::create();
    // Matches the flag that markClaimed() clears, so a claimed app drops out of this list.
    pattern->setGettableFlag(1);
    return AppToAppManager::create()->selectWithEntity(pattern);
}

engine::String* AppToAppRepository::storeId(const std::string& appName) {
    AppToApp* row = lastMatch(AppToAppManager::create(), namePattern(appName));
    return row ? row->getAppId() : nullptr;
}

engine::String* AppToAppRepository::packageName(const std::string& appName) {
    AppToApp* row = lastMatch(AppToAppManager::create(), namePattern(appName));
    return row ? row->getPacakgeName() : nullptr;
}

void AppToAppRepository::markClaimed(const std::string& appName) {
    AppToAppManager* manager = AppToAppManager::create();
    // An unknown app name changes nothing and adds no row.
    if (AppToApp* row = lastMatch(manager, namePattern(appName))) {
        row->setGettableFlag(0);
        manager->save(row);
    }
}
