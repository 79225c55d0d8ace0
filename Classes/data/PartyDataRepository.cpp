/*
 * Reads and changes party members by ability type. A lookup fills a PartyData with the type alone
 * and hands it to lastMatch as the pattern. A level is then written either through the record and
 * save, or by an SQL update that shares one transaction with player changes and a tutorial step.
 */
#include "data/PartyDataRepository.h"

#include <string>

#include "data/GameModel.h"
#include "data/LastMatch.h"
#include "data/PartyData.h"
#include "data/PartyDataManager.h"
#include "kit/DatabaseTransaction.h"

namespace {

PartyData* typePattern(int type) {
    PartyData* pattern = PartyData::create();
    pattern->setAbilityType(type);
    return pattern;
}

}  // namespace

engine::Array* PartyDataRepository::all() {
    return PartyDataManager::create()->selectAll();
}

PartyData* PartyDataRepository::find(int type) {
    return lastMatch(PartyDataManager::create(), typePattern(type));
}

// A type without a row reads as 0, just like a stored level 0; find tells the two apart.
int PartyDataRepository::level(int type) {
    PartyData* row = find(type);
    return row ? row->getLevel() : 0;
}

void PartyDataRepository::setLevel(int type, int level) {
    PartyDataManager* manager = PartyDataManager::create();
    if (PartyData* row = lastMatch(manager, typePattern(type))) {
        row->setLevel(level);
        manager->save(row);
    }
}

bool PartyDataRepository::setLevel(int type, int level, const PlayerChanges& changes,
                                   std::optional<TutorialStep> step) {
    PartyDataManager* manager = PartyDataManager::create();
    PartyData* row = lastMatch(manager, typePattern(type));
    // Tested before anything is written, so an unknown type costs the player nothing.
    if (!row)
        return false;
    DatabaseTransaction transaction(GameModel::kDatabaseFileName);
    if (!transaction.isOpen() || !PlayerParameterRepository::addWithinTransaction(changes))
        return false;
    // The level replaces the stored one, whereas the player changes are amounts to add.
    if (!manager->sqlExecWithValues("UPDATE PartyData SET level = ? WHERE id = ?",
                                    {std::to_string(level), std::to_string(row->getId())}))
        return false;
    if (step && !TutorialProgress::markDone(*step))
        return false;
    // Each failure above returns before this commit, so no step is kept without the others.
    return transaction.commit();
}
