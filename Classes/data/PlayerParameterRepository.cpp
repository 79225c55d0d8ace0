/*
 * Reads and changes the player's values by name. Each access searches with a PlayerPrameter that
 * has just its name set, then works on the row lastMatch returns. Single changes are saved through
 * the record; a list of changes is written by SQL updates inside a transaction, opened by addAll
 * or by a caller such as PartyDataRepository::setLevel.
 */
#include "data/PlayerParameterRepository.h"

#include "data/GameModel.h"
#include "data/LastMatch.h"
#include "data/PlayerParameterManager.h"
#include "data/PlayerPrameter.h"
#include "engine/base/String.h"
#include "kit/DatabaseTransaction.h"

namespace {

PlayerPrameter* namePattern(const std::string& name) {
    PlayerPrameter* pattern = PlayerPrameter::create();
    pattern->setName(engine::String::create(name));
    return pattern;
}

}  // namespace

// The 0 for a missing row cannot be told from a stored 0.
int64_t PlayerParameterRepository::value(const std::string& name) {
    PlayerPrameter* row = lastMatch(PlayerParameterManager::create(), namePattern(name));
    return row ? row->getValue() : 0;
}

void PlayerParameterRepository::setValue(const std::string& name, int64_t value) {
    PlayerParameterManager* manager = PlayerParameterManager::create();
    if (PlayerPrameter* row = lastMatch(manager, namePattern(name))) {
        row->setValue(value);
        manager->save(row);
    }
}

void PlayerParameterRepository::addToValue(const std::string& name, int64_t delta) {
    PlayerParameterManager* manager = PlayerParameterManager::create();
    if (PlayerPrameter* row = lastMatch(manager, namePattern(name))) {
        // A negative delta subtracts, with no lower limit here: 30 with a delta of -50 is saved as
        // -20.
        row->setValue(row->getValue() + delta);
        manager->save(row);
    }
}

bool PlayerParameterRepository::addAll(const PlayerChanges& changes,
                                       std::optional<TutorialStep> step) {
    DatabaseTransaction transaction(GameModel::kDatabaseFileName);
    if (!transaction.isOpen() || !addWithinTransaction(changes))
        return false;
    // The step is marked before the commit, so it is stored together with the changes or not at
    // all.
    if (step && !TutorialProgress::markDone(*step))
        return false;
    return transaction.commit();
}

// Opens and commits nothing itself: on false, earlier changes of the list may already have run,
// and the caller must leave without committing.
bool PlayerParameterRepository::addWithinTransaction(const PlayerChanges& changes) {
    PlayerParameterManager* manager = PlayerParameterManager::create();
    for (const auto& [key, delta] : changes) {
        // Looked up anew for each change, so a name listed twice adds up: 10 with +5 and then +3
        // ends at 18.
        PlayerPrameter* row = lastMatch(manager, namePattern(key.name()));
        // A name without a row is skipped and does not make the whole list fail.
        if (!row)
            continue;
        if (!manager->sqlExecWithValues(
                "UPDATE PlayerParameter SET value = ? WHERE id = ?",
                {std::to_string(row->getValue() + delta), std::to_string(row->getId())}))
            return false;
    }
    return true;
}
