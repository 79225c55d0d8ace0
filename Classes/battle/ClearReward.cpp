#include "battle/ClearReward.h"

#include <cmath>

#include "battle/MainScene.h"
#include "data/GameModel.h"
#include "data/Progression.h"
#include "data/TutorialProgress.h"
#include "kit/DatabaseTransaction.h"

namespace {

constexpr int kExpAbility = 0;

}  // namespace

int32_t ClearReward::bonusExp(int stageExp, int percent) {
    const auto factor = static_cast<float>(percent * 0.01);
    return static_cast<int32_t>(std::trunc(static_cast<float>(stageExp) * factor));
}

ClearReward ClearReward::store(int area, int stage, int64_t gold) {
    ClearReward reward;
    reward.gold = gold;
    reward.exp = bonusExp(GameModel::getStageDataExp(area, stage),
                          Progression::abilityPercent(GameModel::getPartyLevel(kExpAbility)));

    DatabaseTransaction transaction(GameModel::kDatabaseFileName);
    if (!transaction.isOpen()) {
        reward.level = GameModel::getPPValue(PlayerKeys::kLevel);
        return reward;
    }
    GameModel::addPPValue(PlayerKeys::kGold, gold);

    // The threshold in 64 bits, and a loop that stops when it is not positive, so an edited
    // or far-grown level can neither wrap it nor level up for ever.
    int64_t level = GameModel::getPPValue(PlayerKeys::kLevel);
    int64_t exp = GameModel::getPPValue(PlayerKeys::kExp) + reward.exp;
    while (true) {
        const int64_t threshold = Progression::pointNextLevelExp(level + 1);
        if (threshold <= 0 || exp < threshold)
            break;
        ++level;
        exp -= threshold;
        reward.levelUp = true;
    }
    GameModel::setPPValue(PlayerKeys::kExp, exp);
    GameModel::setPPValue(PlayerKeys::kLevel, level);
    reward.level = level;

    // Before the clear flag, so that a player without a tutorial row yet gets the rest of
    // the tutorial ahead, not what the flag would derive.
    if (area == 0 && stage == 0)
        TutorialProgress::markDone(TutorialStep::firstStageCleared);
    GameModel::setStageDataClearFlag(area, stage, true);
    if (stage < MainScene::kLastStage) {
        if (!GameModel::getStageDataUnlockFlag(area, stage + 1)) {
            GameModel::setStageDataUnlockFlag(area, stage + 1, true);
            reward.stageUnlocked = true;
        }
    } else if (area < MainScene::kLastArea) {
        if (!GameModel::getAreaDataUnlockFlag(area + 1)) {
            GameModel::setAreaDataClearFlag(area, true);
            GameModel::setAreaDataUnlockFlag(area + 1, true);
            GameModel::setStageDataUnlockFlag(area + 1, 0, true);
            GameModel::addPPValue(PlayerKeys::kJewel, 1);
            reward.areaUnlocked = true;
        }
    } else if (!GameModel::getAreaDataClearFlag(area)) {
        GameModel::setAreaDataClearFlag(area, true);
        GameModel::addPPValue(PlayerKeys::kJewel, 1);
        reward.areaUnlocked = true;
    }
    reward.stored = transaction.commit();
    if (!reward.stored) {
        // Nothing was stored, so nothing new is announced; the result box says so.
        reward.level = GameModel::getPPValue(PlayerKeys::kLevel);
        reward.levelUp = reward.stageUnlocked = reward.areaUnlocked = false;
    }
    return reward;
}
