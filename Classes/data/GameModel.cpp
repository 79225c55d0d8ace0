/*
 * Forwards each call to the class that owns the table or task, and holds no state of its own.
 * Single player parameter keys are turned into their stored names here; the other arguments pass
 * through unchanged. Results pass back unchanged too, so null, zero, false and an empty optional
 * mean what the class behind the call gives them. Writes that must stand or fall together need the
 * one call that takes them all, since nothing here joins two calls into a transaction.
 */
#include "data/GameModel.h"

#include "data/AppToAppRepository.h"
#include "data/AreaDataRepository.h"
#include "data/EnemyDataRepository.h"
#include "data/MasterDataImport.h"
#include "data/PartyDataRepository.h"
#include "data/PresentRepository.h"
#include "data/RewardPayments.h"
#include "data/StageDataRepository.h"
#include "data/WaveDataRepository.h"

int64_t GameModel::getPPValue(PlayerKey key) {
    return PlayerParameterRepository::value(key.name());
}

void GameModel::setPPValue(PlayerKey key, int64_t value) {
    PlayerParameterRepository::setValue(key.name(), value);
}

// Passes on the delta, not a new total, so a caller need not read the value first and cannot write
// back a stale one.
void GameModel::addPPValue(PlayerKey key, int64_t delta) {
    PlayerParameterRepository::addToValue(key.name(), delta);
}

bool GameModel::addPPValues(const PPChanges& changes, std::optional<TutorialStep> step) {
    return PlayerParameterRepository::addAll(changes, step);
}

engine::Array* GameModel::getAppToApps() {
    return AppToAppRepository::claimable();
}

engine::String* GameModel::getAppId(const std::string& appName) {
    return AppToAppRepository::storeId(appName);
}

engine::String* GameModel::getAppPackageName(const std::string& appName) {
    return AppToAppRepository::packageName(appName);
}

void GameModel::setAppToAppFlag(const std::string& appName) {
    AppToAppRepository::markClaimed(appName);
}

EnemyData* GameModel::getEnemy(int type, int area) {
    return EnemyDataRepository::find(type, area);
}

engine::Array* GameModel::getAreaDatas() {
    return AreaDataRepository::unlocked();
}

engine::String* GameModel::getAreaDataName(int area) {
    return AreaDataRepository::name(area);
}

bool GameModel::getAreaDataClearFlag(int area) {
    return AreaDataRepository::isCleared(area);
}

void GameModel::setAreaDataClearFlag(int area, bool flag) {
    AreaDataRepository::setCleared(area, flag);
}

bool GameModel::getAreaDataUnlockFlag(int area) {
    return AreaDataRepository::isUnlocked(area);
}

void GameModel::setAreaDataUnlockFlag(int area, bool flag) {
    AreaDataRepository::setUnlocked(area, flag);
}

engine::Array* GameModel::getStageDatas(int area) {
    return StageDataRepository::unlocked(area);
}

// A free function, not a member of GameModel, so callers write getStageData(area, stage) without
// the class name.
StageData* getStageData(int area, int stage) {
    return StageDataRepository::find(area, stage);
}

bool GameModel::getStageDataClearFlag(int area, int stage) {
    return StageDataRepository::isCleared(area, stage);
}

void GameModel::setStageDataClearFlag(int area, int stage, bool flag) {
    StageDataRepository::setCleared(area, stage, flag);
}

bool GameModel::getStageDataUnlockFlag(int area, int stage) {
    return StageDataRepository::isUnlocked(area, stage);
}

void GameModel::setStageDataUnlockFlag(int area, int stage, bool flag) {
    StageDataRepository::setUnlocked(area, stage, flag);
}

bool GameModel::unlockFirstStage() {
    return StageDataRepository::unlockFirstStage();
}

int GameModel::getStageDataWave(int area, int stage) {
    return StageDataRepository::waves(area, stage);
}

int GameModel::getStageDataExp(int area, int stage) {
    return StageDataRepository::exp(area, stage);
}

int GameModel::getStageDataGold(int area, int stage) {
    return StageDataRepository::gold(area, stage);
}

// Takes no area: the wave lines that the import stores hold only stage, wave and type, so a stage
// number stands for the same rows whatever the area.
engine::Array* GameModel::getWaveDatas(int stage, int wave) {
    return WaveDataRepository::enemies(stage, wave);
}

engine::Array* GameModel::getPartyDatas() {
    return PartyDataRepository::all();
}

PartyData* GameModel::getPartyData(int type) {
    return PartyDataRepository::find(type);
}

int GameModel::getPartyLevel(int type) {
    return PartyDataRepository::level(type);
}

// Returns nothing, so the caller does not learn here whether the level was stored; the overload
// below reports it.
void GameModel::setPartyLevel(int type, int level) {
    PartyDataRepository::setLevel(type, level);
}

// The changes have no default value, so a call with two arguments picks the other overload and a
// call with changes picks this one.
bool GameModel::setPartyLevel(int type, int level, const PPChanges& changes,
                              std::optional<TutorialStep> step) {
    return PartyDataRepository::setLevel(type, level, changes, step);
}

engine::Array* GameModel::getPresents() {
    return PresentRepository::claimable();
}

int GameModel::getPresentNum(const std::string& presentId) {
    return PresentRepository::jewels(presentId);
}

engine::String* GameModel::getPresentStr(const std::string& presentId) {
    return PresentRepository::description(presentId);
}

void GameModel::setPresentFlag(const std::string& presentId) {
    PresentRepository::markClaimed(presentId);
}

// Checks the file and then runs the import itself, so a start-up that calls this has no need to
// call importMasterData as well.
bool GameModel::checkDatabase() {
    return MasterDataImport::checkDatabase();
}

// May run again: a table that has rows is skipped, so stored unlock and clear flags stay.
bool GameModel::importMasterData() {
    return MasterDataImport::importMasterData();
}

engine::Array* GameModel::createArrayFromCsv(const std::string& fileName) {
    return MasterDataImport::createArrayFromCsv(fileName);
}

engine::Array* GameModel::createArrayFromCsvText(const std::string& text) {
    return MasterDataImport::createArrayFromCsvText(text);
}

// Empty pieces are dropped: "a,,b" split at a comma gives two pieces, "a" and "b".
engine::Array* GameModel::split(const std::string& text, char separator) {
    return MasterDataImport::split(text, separator);
}

// Test the optional before reading its number: value_or(0) would make a failed store look like
// nothing to pay.
std::optional<int64_t> GameModel::payPushPresent() {
    return RewardPayments::payPushPresent();
}

std::optional<int64_t> GameModel::payPresent(const std::string& presentId) {
    return RewardPayments::payPresent(presentId);
}

bool GameModel::refusePresent(const std::string& presentId) {
    return RewardPayments::refusePresent(presentId);
}

std::optional<int64_t> GameModel::payAppToApp(const std::string& appName) {
    return RewardPayments::payAppToApp(appName);
}

std::optional<int64_t> GameModel::payInvitation(int64_t jewels) {
    return RewardPayments::payInvitation(jewels);
}

bool GameModel::giveUpClaim(const std::string& kind, const std::string& key) {
    return RewardPayments::giveUpClaim(kind, key);
}
