/*
 * Looks up and changes stage rows by building a StageData as a search pattern and giving it to
 * StageDataManager. The getters go through find() and treat a missing row as 0 or false, while the
 * setters change just a row that exists and save it. unlockFirstStage() joins an area and a stage
 * write in one transaction.
 */
#include "data/StageDataRepository.h"

#include "data/AreaDataRepository.h"
#include "data/GameModel.h"
#include "data/LastMatch.h"
#include "data/StageData.h"
#include "data/StageDataManager.h"
#include "kit/DatabaseTransaction.h"

namespace {

StageData* stagePattern(int area, int stage) {
    StageData* pattern = StageData::create();
    pattern->setArea(area);
    pattern->setStage(stage);
    return pattern;
}

}  // namespace

// The stage number is left unset in the pattern, so it asks for the whole area's stages with
// unlock at 1.
engine::Array* StageDataRepository::unlocked(int area) {
    StageData* pattern = StageData::create();
    pattern->setArea(area);
    pattern->setUnlockFlag(1);
    return StageDataManager::create()->selectWithEntity(pattern);
}

StageData* StageDataRepository::find(int area, int stage) {
    return lastMatch(StageDataManager::create(), stagePattern(area, stage));
}

bool StageDataRepository::isCleared(int area, int stage) {
    StageData* row = find(area, stage);
    return row && row->getClearFlag();
}

void StageDataRepository::setCleared(int area, int stage, bool flag) {
    StageDataManager* manager = StageDataManager::create();
    // Searches with its own manager rather than through find(), so the same manager then saves the
    // row. Without a row nothing is written or created.
    if (StageData* row = lastMatch(manager, stagePattern(area, stage))) {
        row->setClearFlag(flag ? 1 : 0);
        manager->save(row);
    }
}

bool StageDataRepository::isUnlocked(int area, int stage) {
    StageData* row = find(area, stage);
    return row && row->getUnlockFlag();
}

void StageDataRepository::setUnlocked(int area, int stage, bool flag) {
    StageDataManager* manager = StageDataManager::create();
    if (StageData* row = lastMatch(manager, stagePattern(area, stage))) {
        row->setUnlockFlag(flag ? 1 : 0);
        manager->save(row);
    }
}

bool StageDataRepository::unlockFirstStage() {
    DatabaseTransaction transaction(GameModel::kDatabaseFileName);
    // Returns before either write, so the two unlocks are not stored outside a common transaction.
    if (!transaction.isOpen())
        return false;
    AreaDataRepository::setUnlocked(0, true);
    setUnlocked(0, 0, true);
    return transaction.commit();
}

int StageDataRepository::waves(int area, int stage) {
    StageData* row = find(area, stage);
    return row ? row->getWave() : 0;
}

int StageDataRepository::exp(int area, int stage) {
    StageData* row = find(area, stage);
    return row ? row->getExp() : 0;
}

int StageDataRepository::gold(int area, int stage) {
    StageData* row = find(area, stage);
    return row ? row->getGold() : 0;
}
