#pragma once

#include <memory>
#include <vector>

#include "battle/model/Foe.h"
#include "battle/model/GoldLedger.h"
#include "battle/model/PartyHitPoints.h"

// Where a battle stands: the wave, the party's hit points, the monsters of the field and
// the gold collected. The scene asks it and shows what it says; nothing else keeps a count
// of these.
class BattleState {
  public:
    void start(int maxWave, bool endless, float partyHitPoints);

    int maxWave() const { return maxWave_; }
    void setMaxWave(int waves) { maxWave_ = waves; }
    int currentWave() const { return currentWave_; }
    void setCurrentWave(int wave) { currentWave_ = wave; }
    bool isEndless() const { return endless_; }
    void setEndless(bool endless) { endless_ = endless; }
    bool isLastWave() const { return currentWave_ >= maxWave_; }

    // A new wave comes: the fallen leave the field, the newcomers join it in order.
    void beginWave(std::vector<std::shared_ptr<Foe>> newcomers);
    const std::vector<std::shared_ptr<Foe>>& foes() const { return foes_; }
    // The one single-target attacks hit: the picked one, else the leftmost standing; or null.
    Foe* target() const;
    bool anyFoeStanding() const;
    // The leftmost standing monster that has not struck this enemy turn, or null.
    Foe* nextAttacker() const;
    void endEnemyTurn();

    PartyHitPoints& party() { return party_; }
    const PartyHitPoints& party() const { return party_; }
    GoldLedger& gold() { return gold_; }
    const GoldLedger& gold() const { return gold_; }

  private:
    int maxWave_ = 0;
    int currentWave_ = 0;
    bool endless_ = false;
    std::vector<std::shared_ptr<Foe>> foes_;
    PartyHitPoints party_;
    GoldLedger gold_;
};
