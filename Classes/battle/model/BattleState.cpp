/*
 * Holds the wave count and the foes of the field, and answers who is hit and who strikes next.
 * start() resets everything, and beginWave() then brings in each wave. During an enemy turn the
 * caller has to mark the foe from nextAttacker() as attacked, or the same one is returned again;
 * endEnemyTurn() clears the marks for the next turn.
 */
#include "battle/model/BattleState.h"

#include <algorithm>

void BattleState::start(int maxWave, bool endless, float partyHitPoints) {
    maxWave_ = maxWave;
    // beginWave() raises this, so the first wave is number 1.
    currentWave_ = 0;
    endless_ = endless;
    foes_.clear();
    party_ = PartyHitPoints(partyHitPoints);
    gold_ = GoldLedger();
}

void BattleState::beginWave(std::vector<std::shared_ptr<Foe>> newcomers) {
    // Foes still standing keep their order ahead of the newcomers; target() and nextAttacker() go
    // by that order.
    foes_.erase(std::remove_if(foes_.begin(), foes_.end(),
                               [](const std::shared_ptr<Foe>& foe) { return foe->dead; }),
                foes_.end());
    for (auto& foe : newcomers)
        foes_.push_back(std::move(foe));
    ++currentWave_;
}

Foe* BattleState::target() const {
    Foe* firstStanding = nullptr;
    for (const auto& foe : foes_) {
        if (foe->dead)
            continue;
        // A picked foe wins even over a standing one found earlier in the list.
        if (foe->targeted)
            return foe.get();
        if (!firstStanding)
            firstStanding = foe.get();
    }
    return firstStanding;
}

bool BattleState::anyFoeStanding() const {
    return std::any_of(foes_.begin(), foes_.end(),
                       [](const std::shared_ptr<Foe>& foe) { return !foe->dead; });
}

Foe* BattleState::nextAttacker() const {
    for (const auto& foe : foes_) {
        if (!foe->dead && !foe->attacked)
            return foe.get();
    }
    return nullptr;
}

void BattleState::endEnemyTurn() {
    for (const auto& foe : foes_)
        foe->attacked = false;
}
