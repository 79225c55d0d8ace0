#include "battle/StoredLevels.h"

#include "data/GameModel.h"
#include "shell/GameController.h"

namespace {

constexpr const char* kLevelKeys[kTurnKinds] = {"WeakAtackLevel", "NormalAtackLevel",
                                                "StrongAtackLevel", "HPCureLevel", "GetGoldLevel"};

}  // namespace

TurnLevels readTurnLevels() {
    GameController* game = GameController::sharedInstance();
    int64_t (GameController::*const kBase[kTurnKinds])(int64_t) = {
        &GameController::pointWeakAtack, &GameController::pointNormalAtack,
        &GameController::pointStrongAtack, &GameController::pointHpCure,
        &GameController::pointGetGold};
    TurnLevels levels;
    for (int kind = 0; kind < kTurnKinds; ++kind) {
        const auto index = static_cast<std::size_t>(kind);
        const int64_t level = GameModel::getPPValue(kLevelKeys[index]) + 1;
        levels.base[index] = (game->*kBase[index])(level);
        levels.percent[index] =
            game->abilityPercent(GameModel::getPartyLevel(BattleRules::abilityOf(kind)));
    }
    return levels;
}
