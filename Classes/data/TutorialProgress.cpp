/*
 * Works out which tutorial steps are done and stores them as one row. load() combines the stored
 * row with the stage clears, or falls back to derived() when there is no row. markDone() starts
 * from that same combined state, sets one step and writes all four flags back.
 */
#include "data/TutorialProgress.h"

#include <string>
#include <vector>

#include "data/GameModel.h"
#include "data/TutorialState.h"
#include "data/TutorialStateManager.h"
#include "engine/base/Array.h"

namespace {

// The party index whose level shows whether the party step was done.
constexpr int kTutorialCompanion = 0;

// Gives null when the last object is missing or is not a TutorialState; callers take that as no
// row.
TutorialState* storedRow(TutorialStateManager* manager) {
    return dynamic_cast<TutorialState*>(manager->selectAll()->lastObject());
}

std::string flag(bool on) {
    return on ? "1" : "0";
}

// Returns a reference into the caller's progress, so assigning to it sets the step's flag.
// partyLevelUp leaves the switch and reaches the last return.
bool& flagOf(TutorialProgress& progress, TutorialStep step) {
    switch (step) {
        case TutorialStep::welcome:
            return progress.welcomeSeen;
        case TutorialStep::firstStageCleared:
            return progress.firstStageCleared;
        case TutorialStep::slotLevelUp:
            return progress.slotLevelUpDone;
        case TutorialStep::partyLevelUp:
            break;
    }
    return progress.partyLevelUpDone;
}

TutorialProgress loadFrom(TutorialState* row) {
    if (!row)
        return TutorialProgress::derived();
    // The clears are stored with their own rows too; a player who has cleared 1-2 is past
    // the tutorial, as the older rules had it.
    const bool pastTheTutorial = GameModel::getStageDataClearFlag(0, 1);
    TutorialProgress progress;
    progress.welcomeSeen = row->getWelcome() != 0;
    progress.firstStageCleared =
        row->getFirstClear() != 0 || GameModel::getStageDataClearFlag(0, 0);
    // Either source is enough: a stored 0 still loads as done once area 0, stage 1 is cleared.
    progress.slotLevelUpDone = row->getSlotLevelUp() != 0 || pastTheTutorial;
    progress.partyLevelUpDone = row->getPartyLevelUp() != 0 || pastTheTutorial;
    return progress;
}

}  // namespace

TutorialProgress TutorialProgress::load() {
    return loadFrom(storedRow(TutorialStateManager::create()));
}

TutorialProgress TutorialProgress::derived() {
    TutorialProgress progress;
    progress.firstStageCleared = GameModel::getStageDataClearFlag(0, 0);
    // Without the first clear the levels are not even looked at, and all four flags stay false.
    if (!progress.firstStageCleared)
        return progress;
    progress.welcomeSeen = true;
    const bool secondStageCleared = GameModel::getStageDataClearFlag(0, 1);
    // With the first stage cleared but not the second, each level decides its own step: weak
    // attack level 0 and companion level 1 give slot not done, party done.
    progress.slotLevelUpDone =
        secondStageCleared || GameModel::getPPValue(PlayerKeys::kWeakAttackLevel) > 0;
    progress.partyLevelUpDone =
        secondStageCleared || GameModel::getPartyLevel(kTutorialCompanion) > 0;
    return progress;
}

bool TutorialProgress::markDone(TutorialStep step) {
    TutorialStateManager* manager = TutorialStateManager::create();
    TutorialState* row = storedRow(manager);
    TutorialProgress progress = loadFrom(row);
    flagOf(progress, step) = true;
    // The order must follow the columns in both statements below. A new player with nothing
    // cleared who finishes welcome stores 1, 0, 0, 0.
    std::vector<std::string> values = {flag(progress.welcomeSeen), flag(progress.firstStageCleared),
                                       flag(progress.slotLevelUpDone),
                                       flag(progress.partyLevelUpDone)};
    if (!row)
        return manager->sqlExecWithValues(
            "INSERT INTO TutorialState (welcome, firstClear, slotLevelUp, partyLevelUp) "
            "VALUES (?, ?, ?, ?)",
            values);
    // The id goes last because it fills the fifth placeholder, the one in WHERE.
    values.push_back(std::to_string(row->getId()));
    return manager->sqlExecWithValues(
        "UPDATE TutorialState SET welcome = ?, firstClear = ?, slotLevelUp = ?, partyLevelUp = ? "
        "WHERE id = ?",
        values);
}
