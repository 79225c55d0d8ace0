#include "data/GameModel.h"

#include "data/AppToApp.h"
#include "data/AppToAppManager.h"
#include "data/AreaData.h"
#include "data/AreaDataManager.h"
#include "data/EnemyData.h"
#include "data/EnemyDataManager.h"
#include "data/PartyData.h"
#include "data/PartyDataManager.h"
#include "data/PlayerParameterManager.h"
#include "data/PlayerPrameter.h"
#include "data/Present.h"
#include "data/PresentManager.h"
#include "data/StageData.h"
#include "data/StageDataManager.h"
#include "data/TutorialProgress.h"
#include "data/WaveData.h"
#include "data/WaveDataManager.h"
#include "engine/base/Array.h"
#include "engine/platform/Device.h"
#include "kit/ZelkTransaction.h"

namespace {

template <typename Record>
Record* lastMatch(ZelkBaseManager* manager, Record* pattern) {
    return dynamic_cast<Record*>(manager->selectWithEntity(pattern)->lastObject());
}

PlayerPrameter* playerParameterPattern(const std::string& key) {
    PlayerPrameter* pattern = PlayerPrameter::create();
    pattern->setName(engine::String::create(key));
    return pattern;
}

AppToApp* appToAppPattern(const std::string& appName) {
    AppToApp* pattern = AppToApp::create();
    pattern->setName(engine::String::create(appName));
    return pattern;
}

AreaData* areaPattern(int area) {
    AreaData* pattern = AreaData::create();
    pattern->setArea(area);
    return pattern;
}

StageData* stagePattern(int area, int stage) {
    StageData* pattern = StageData::create();
    pattern->setArea(area);
    pattern->setStage(stage);
    return pattern;
}

PartyData* partyPattern(int type) {
    PartyData* pattern = PartyData::create();
    pattern->setAbilityType(type);
    return pattern;
}

Present* presentPattern(const std::string& presentId) {
    Present* pattern = Present::create();
    pattern->setPresentId(engine::String::create(presentId));
    return pattern;
}

// The changes, the party row's level when there is a row and the tutorial step when there is
// one, in one transaction.
bool storeTogether(const GameModel::PPChanges& changes, PartyData* party, int partyLevel,
                   std::optional<TutorialStep> step) {
    ZelkTransaction transaction(GameModel::kDatabaseFileName);
    if (!transaction.isOpen())
        return false;
    PlayerParameterManager* manager = PlayerParameterManager::create();
    for (const auto& [key, delta] : changes) {
        PlayerPrameter* row = lastMatch(manager, playerParameterPattern(key));
        if (!row)
            continue;
        if (!manager->sqlExecWithValues(
                "UPDATE PlayerParameter SET value = ? WHERE id = ?",
                {std::to_string(row->getValue() + delta), std::to_string(row->getId())}))
            return false;
    }
    if (party &&
        !manager->sqlExecWithValues("UPDATE PartyData SET level = ? WHERE id = ?",
                                    {std::to_string(partyLevel), std::to_string(party->getId())}))
        return false;
    if (step && !TutorialProgress::markDone(*step))
        return false;
    return transaction.commit();
}

StageData* findStage(int area, int stage) {
    return lastMatch(StageDataManager::create(), stagePattern(area, stage));
}

}  // namespace

int64_t GameModel::getPPValue(const std::string& key) {
    PlayerPrameter* row = lastMatch(PlayerParameterManager::create(), playerParameterPattern(key));
    return row ? row->getValue() : 0;
}

void GameModel::setPPValue(const std::string& key, int64_t value) {
    PlayerParameterManager* manager = PlayerParameterManager::create();
    if (PlayerPrameter* row = lastMatch(manager, playerParameterPattern(key))) {
        row->setValue(value);
        manager->save(row);
    }
}

void GameModel::addPPValue(const std::string& key, int64_t delta) {
    PlayerParameterManager* manager = PlayerParameterManager::create();
    if (PlayerPrameter* row = lastMatch(manager, playerParameterPattern(key))) {
        row->setValue(row->getValue() + delta);
        manager->save(row);
    }
}

bool GameModel::addPPValues(const PPChanges& changes, std::optional<TutorialStep> step) {
    return storeTogether(changes, nullptr, 0, step);
}

engine::Array* GameModel::getAppToApps() {
    AppToApp* pattern = AppToApp::create();
    pattern->setGettableFlag(1);
    return AppToAppManager::create()->selectWithEntity(pattern);
}

engine::String* GameModel::getAppId(const std::string& appName) {
    AppToApp* row = lastMatch(AppToAppManager::create(), appToAppPattern(appName));
    return row ? row->getAppId() : nullptr;
}

engine::String* GameModel::getAppPackageName(const std::string& appName) {
    AppToApp* row = lastMatch(AppToAppManager::create(), appToAppPattern(appName));
    return row ? row->getPacakgeName() : nullptr;
}

void GameModel::setAppToAppFlag(const std::string& appName) {
    AppToAppManager* manager = AppToAppManager::create();
    if (AppToApp* row = lastMatch(manager, appToAppPattern(appName))) {
        row->setGettableFlag(0);
        manager->save(row);
    }
}

EnemyData* GameModel::getEnemy(int type, int area) {
    EnemyData* pattern = EnemyData::create();
    pattern->setType(type);
    pattern->setArea(area);
    return lastMatch(EnemyDataManager::create(), pattern);
}

engine::Array* GameModel::getAreaDatas() {
    AreaData* pattern = AreaData::create();
    pattern->setUnlockFlag(1);
    return AreaDataManager::create()->selectWithEntity(pattern);
}

engine::String* GameModel::getAreaDataName(int area) {
    AreaData* row = lastMatch(AreaDataManager::create(), areaPattern(area));
    if (!row)
        return nullptr;
    return engine::Device::isJapanese() ? row->getJaName() : row->getName();
}

bool GameModel::getAreaDataClearFlag(int area) {
    AreaData* row = lastMatch(AreaDataManager::create(), areaPattern(area));
    return row && row->getClearFlag();
}

void GameModel::setAreaDataClearFlag(int area, bool flag) {
    AreaDataManager* manager = AreaDataManager::create();
    if (AreaData* row = lastMatch(manager, areaPattern(area))) {
        row->setClearFlag(flag ? 1 : 0);
        manager->save(row);
    }
}

bool GameModel::getAreaDataUnlockFlag(int area) {
    AreaData* row = lastMatch(AreaDataManager::create(), areaPattern(area));
    return row && row->getUnlockFlag();
}

void GameModel::setAreaDataUnlockFlag(int area, bool flag) {
    AreaDataManager* manager = AreaDataManager::create();
    if (AreaData* row = lastMatch(manager, areaPattern(area))) {
        row->setUnlockFlag(flag ? 1 : 0);
        manager->save(row);
    }
}

engine::Array* GameModel::getStageDatas(int area) {
    StageData* pattern = StageData::create();
    pattern->setArea(area);
    pattern->setUnlockFlag(1);
    return StageDataManager::create()->selectWithEntity(pattern);
}

StageData* getStageData(int area, int stage) {
    return findStage(area, stage);
}

bool GameModel::getStageDataClearFlag(int area, int stage) {
    StageData* row = findStage(area, stage);
    return row && row->getClearFlag();
}

void GameModel::setStageDataClearFlag(int area, int stage, bool flag) {
    StageDataManager* manager = StageDataManager::create();
    if (StageData* row = lastMatch(manager, stagePattern(area, stage))) {
        row->setClearFlag(flag ? 1 : 0);
        manager->save(row);
    }
}

bool GameModel::getStageDataUnlockFlag(int area, int stage) {
    StageData* row = findStage(area, stage);
    return row && row->getUnlockFlag();
}

void GameModel::setStageDataUnlockFlag(int area, int stage, bool flag) {
    StageDataManager* manager = StageDataManager::create();
    if (StageData* row = lastMatch(manager, stagePattern(area, stage))) {
        row->setUnlockFlag(flag ? 1 : 0);
        manager->save(row);
    }
}

bool GameModel::unlockFirstStage() {
    ZelkTransaction transaction(kDatabaseFileName);
    if (!transaction.isOpen())
        return false;
    setAreaDataUnlockFlag(0, true);
    setStageDataUnlockFlag(0, 0, true);
    return transaction.commit();
}

int GameModel::getStageDataWave(int area, int stage) {
    StageData* row = findStage(area, stage);
    return row ? row->getWave() : 0;
}

int GameModel::getStageDataExp(int area, int stage) {
    StageData* row = findStage(area, stage);
    return row ? row->getExp() : 0;
}

int GameModel::getStageDataGold(int area, int stage) {
    StageData* row = findStage(area, stage);
    return row ? row->getGold() : 0;
}

engine::Array* GameModel::getWaveDatas(int stage, int wave) {
    WaveData* pattern = WaveData::create();
    pattern->setStage(stage);
    pattern->setWave(wave);
    return WaveDataManager::create()->selectWithEntity(pattern);
}

engine::Array* GameModel::getPartyDatas() {
    return PartyDataManager::create()->selectAll();
}

PartyData* GameModel::getPartyData(int type) {
    return lastMatch(PartyDataManager::create(), partyPattern(type));
}

int GameModel::getPartyLevel(int type) {
    PartyData* row = getPartyData(type);
    return row ? row->getLevel() : 0;
}

void GameModel::setPartyLevel(int type, int level) {
    PartyDataManager* manager = PartyDataManager::create();
    if (PartyData* row = lastMatch(manager, partyPattern(type))) {
        row->setLevel(level);
        manager->save(row);
    }
}

bool GameModel::setPartyLevel(int type, int level, const PPChanges& changes,
                              std::optional<TutorialStep> step) {
    PartyData* row = lastMatch(PartyDataManager::create(), partyPattern(type));
    return row && storeTogether(changes, row, level, step);
}

engine::Array* GameModel::getPresents() {
    Present* pattern = Present::create();
    pattern->setPresentGettableFlag(1);
    return PresentManager::create()->selectWithEntity(pattern);
}

int GameModel::getPresentNum(const std::string& presentId) {
    Present* row = lastMatch(PresentManager::create(), presentPattern(presentId));
    return row ? row->getPresentNum() : 0;
}

engine::String* GameModel::getPresentStr(const std::string& presentId) {
    Present* row = lastMatch(PresentManager::create(), presentPattern(presentId));
    if (!row)
        return nullptr;
    return engine::Device::isJapanese() ? row->getPresentStrJa() : row->getPresentStr();
}

void GameModel::setPresentFlag(const std::string& presentId) {
    PresentManager* manager = PresentManager::create();
    if (Present* row = lastMatch(manager, presentPattern(presentId))) {
        row->setPresentGettableFlag(0);
        manager->save(row);
    }
}
