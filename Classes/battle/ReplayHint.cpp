/*
 * Counts defeats per stage in a database table and decides when the replay hint is due. Area and
 * stage alone form the pattern that finds, starts or deletes a row, so clearing a stage forgets
 * both its count and its hint.
 */
#include "battle/ReplayHint.h"

#include "data/StageDefeat.h"
#include "data/StageDefeatManager.h"
#include "engine/base/Array.h"

namespace {

StageDefeat* stagePattern(int area, int stage) {
    StageDefeat* pattern = StageDefeat::create();
    pattern->setArea(area);
    pattern->setStage(stage);
    return pattern;
}

StageDefeat* rowOf(StageDefeatManager* manager, int area, int stage) {
    return dynamic_cast<StageDefeat*>(
        manager->selectWithEntity(stagePattern(area, stage))->lastObject());
}

}  // namespace

bool ReplayHint::recordDefeat(int area, int stage) {
    StageDefeatManager* manager = StageDefeatManager::create();
    if (!manager)
        return false;
    StageDefeat* row = rowOf(manager, area, stage);
    if (!row)
        row = stagePattern(area, stage);
    row->setDefeats(row->getDefeats() + 1);
    // With "at least" rather than "equal", a hint not yet marked as given stays due: defeats 1 and
    // 2 give false, 3 gives true, and 4 gives false because the row is marked by then.
    const bool due = row->getDefeats() >= kDefeatsBeforeHint && row->getHinted() == 0;
    if (due)
        row->setHinted(1);
    // A hint the store could not remember would come back after every defeat.
    return manager->save(row) != nullptr && due;
}

void ReplayHint::recordClear(int area, int stage) {
    if (StageDefeatManager* manager = StageDefeatManager::create())
        manager->deleteWithEntity(stagePattern(area, stage));
}

int ReplayHint::defeats(int area, int stage) {
    StageDefeatManager* manager = StageDefeatManager::create();
    StageDefeat* row = manager ? rowOf(manager, area, stage) : nullptr;
    return row ? row->getDefeats() : 0;
}
