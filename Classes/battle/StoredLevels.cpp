/*
 * Reads the player's stored levels and turns them into a base value and a bonus percent for each
 * kind a turn plays.
 */
#include "battle/StoredLevels.h"

#include "data/GameModel.h"
#include "data/PlayerKey.h"
#include "data/Progression.h"

TurnLevels readTurnLevels() {
    // Listed in kind order 0 to 4, since the loop uses one index for this table, the stored levels
    // and the results.
    int64_t (*const kBase[kTurnKinds])(int64_t) = {
        &Progression::pointWeakAtack, &Progression::pointNormalAtack,
        &Progression::pointStrongAtack, &Progression::pointHpCure, &Progression::pointGetGold};
    TurnLevels levels;
    for (int kind = 0; kind < kTurnKinds; ++kind) {
        const auto index = static_cast<std::size_t>(kind);
        // A stored 0 is played as level 1.
        const int64_t level = GameModel::getPPValue(PlayerKeys::kSymbolLevels[index]) + 1;
        levels.base[index] = kBase[index](level);
        levels.percent[index] =
            Progression::abilityPercent(GameModel::getPartyLevel(BattleRules::abilityOf(kind)));
    }
    return levels;
}
