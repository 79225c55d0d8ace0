#include <cmath>
#include <string>
#include <vector>

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/EffectLightSmall.h"
#include "battle/Character.h"
#include "battle/Enemy.h"
#include "battle/LabelOnMeter.h"
#include "battle/MainScene.h"
#include "battle/Player.h"
#include "battle/StageBar.h"
#include "data/GameModel.h"
#include "data/Progression.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncND.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/AudioEngine.h"
#include "slot/SlotManager.h"
#include "slot/SlotMarkBar.h"
#include "slot/SlotMarks.h"

namespace {

constexpr float kNextKindDelay = 0.3f;
constexpr float kEnemyTurnDelay = 0.3f;
constexpr float kRecoverDelay = 0.8f;
constexpr float kEnemyAttackGap = 0.5f;
constexpr float kDefeatDelay = 0.8f;
// When an effect cannot be made at all, its end call-back still comes this much later.
constexpr float kMissingEffectTime = 0.01f;

// The party ability that raises each kind: attack, attack, attack, healing, gold.
constexpr int kAbilityOfKind[] = {3, 3, 3, 2, 1};
constexpr kComboEffects kSingleEffect[] = {kComboEffectSingleFire, kComboEffectSingleWind,
                                           kComboEffectSingleIce};
constexpr kComboEffects kAllEffect[] = {kComboEffectFireBurst, kComboEffectTornado,
                                        kComboEffectIcesBrokenFrozen};

bool isEnemy(const engine::Node* node) {
    return typeid(*node) == typeid(Enemy);
}

// The marks in view of the reel (0 left .. 2 right) at the row (0 bottom .. 2 top), or null.
engine::String* cellInView(int reel, int row) {
    SlotManager* model = SlotManager::sharedInstance();
    engine::Array* reels[SlotManager::kReels] = {
        model->getLeftMarkArray(), model->getCenterMarkArray(), model->getRightMarkArray()};
    return reels[reel] ? reels[reel]->at<engine::String>(static_cast<std::size_t>(row)) : nullptr;
}

}  // namespace

int MainScene::countOf(engine::Ref* count) {
    auto* text = dynamic_cast<engine::String*>(count);
    return text ? text->intValue() : 0;
}

int MainScene::linesOfKind(int kind) {
    engine::String* mark = createMarkString(kind);
    int lines = 0;
    for (const auto& rows : SlotManager::kLineRows) {
        if (mark->isEqual(cellInView(0, rows[0])) && mark->isEqual(cellInView(1, rows[1])) &&
            mark->isEqual(cellInView(2, rows[2])))
            ++lines;
    }
    return lines;
}

int MainScene::cellsOfKind(int kind) {
    engine::String* mark = createMarkString(kind);
    int count = 0;
    for (int reel = 0; reel < SlotManager::kReels; ++reel) {
        for (int row = 0; row < SlotManager::kRows; ++row)
            count += mark->isEqual(cellInView(reel, row)) ? 1 : 0;
    }
    return count;
}

MainScene::Action MainScene::actionOfKind(int kind) {
    static constexpr Action kActions[] = {&MainScene::lowMagicEffect, &MainScene::middleMagicEffect,
                                          &MainScene::highMagicEffect, &MainScene::recoverEffect,
                                          &MainScene::goldEffect};
    return kActions[kind];
}

int64_t MainScene::actionAmount(int count, int alignCnt, int64_t base, int percent) {
    int32_t value = count;
    if (alignCnt != 0)
        value *= static_cast<int32_t>(std::trunc(std::pow(2.0, alignCnt)));
    const auto product = static_cast<float>(static_cast<int64_t>(value) * base);
    const auto bonus = static_cast<float>(percent * 0.01);
    return static_cast<int64_t>(product * bonus);
}

int64_t MainScene::amountOfKind(int kind, int count) const {
    const int64_t level = GameModel::getPPValue(PlayerKeys::kSymbolLevels[kind]) + 1;
    int64_t base = 0;
    switch (kind) {
        case slotMarkWeakAtack:
            base = Progression::pointWeakAtack(level);
            break;
        case slotMarkNormalAtack:
            base = Progression::pointNormalAtack(level);
            break;
        case slotMarkStrongAtack:
            base = Progression::pointStrongAtack(level);
            break;
        case slotMarkHpCure:
            base = Progression::pointHpCure(level);
            break;
        default:
            base = Progression::pointGetGold(level);
            break;
    }
    const int percent = Progression::abilityPercent(GameModel::getPartyLevel(kAbilityOfKind[kind]));
    return actionAmount(count, alignCnt_, base, percent);
}

void MainScene::playerAtack() {
    if (feverCnt_ > 1) {
        stockFever();
        return;
    }
    if (feverCnt_ == 1) {
        feverAtack();
        return;
    }
    while (true) {
        const int kind = atackJudgeCnt_;
        alignCnt_ = linesOfKind(kind);
        const int count = cellsOfKind(kind);
        if (kind > slotMarkGetGold) {
            atackJudgeCnt_ = 0;
            alignCnt_ = 0;
            later(kEnemyTurnDelay, &MainScene::enemyAtack);
            return;
        }
        atackJudgeCnt_ = kind + 1;
        if (count == 0)
            continue;
        if (getTargetEnemy() || kind == slotMarkHpCure || kind == slotMarkGetGold) {
            if (auto* bar = dynamic_cast<SlotMarkBar*>(getChildByTag(kSlotMarkBarTag)))
                bar->flashMark(kind);
            const int version = kAbilityOfKind[kind];
            const std::vector<engine::Node*> children = getChildren();
            for (engine::Node* child : children) {
                if (typeid(*child) == typeid(Character) &&
                    static_cast<Character*>(child)->getVersion() == version)
                    static_cast<Character*>(child)->atack();
            }
        }
        engine::String* text = engine::String::createWithFormat("%d", count);
        (this->*actionOfKind(kind))(this, text);
        return;
    }
}

void MainScene::lowMagicEffect(engine::Node*, engine::Ref* count) {
    magicAttack(slotMarkWeakAtack, count);
}

void MainScene::middleMagicEffect(engine::Node*, engine::Ref* count) {
    magicAttack(slotMarkNormalAtack, count);
}

void MainScene::highMagicEffect(engine::Node*, engine::Ref* count) {
    magicAttack(slotMarkStrongAtack, count);
}

void MainScene::magicAttack(int kind, engine::Ref* count) {
    const int64_t damage = amountOfKind(kind, countOf(count));
    if (Enemy* target = getTargetEnemy()) {
        if (alignCnt_ != 0) {
            allEnemyEffectIn(damage, kAllEffect[kind]);
        } else {
            target->setDamage(damage);
            singleEnemyEffectIn(target, kSingleEffect[kind]);
        }
    } else if (feverNum_ != 0) {
        feverAtack();
    } else {
        playerAtack();
    }
    alignCnt_ = 0;
}

void MainScene::recoverEffect(engine::Node*, engine::Ref* count) {
    engine::AudioEngine::instance().playEffect("Slot_Recover.wav");
    const int64_t healing = amountOfKind(slotMarkHpCure, countOf(count));
    if (auto* meter = dynamic_cast<LabelOnMeter*>(getChildByTag(kPartyMeterTag)))
        meter->addPoint(static_cast<long double>(healing), true);
    if (auto* hero = dynamic_cast<Player*>(getChildByTag(kPlayerTag))) {
        EffectLightSmall* sparkle = EffectLightSmall::create();
        hero->recoverHP(sparkle,
                        [sparkle](engine::Point centre) { sparkle->effectInPosition(centre); });
    }
    alignCnt_ = 0;
    later(kRecoverDelay, feverNum_ != 0 ? &MainScene::feverAtack : &MainScene::playerAtack);
}

void MainScene::goldEffect(engine::Node*, engine::Ref* count) {
    const int64_t gold = amountOfKind(slotMarkGetGold, countOf(count));
    auto* bar = dynamic_cast<StageBar*>(getChildByTag(kStageBarTag));
    alignCnt_ = 0;
    if (bar)
        bar->addGold(gold);
    else
        later(kNextKindDelay, &MainScene::playerAtack);
}

void MainScene::preloadSpellSheets() {
    for (kComboEffects kind : kSingleEffect)
        EffectManager::preloadComboEffect(kind);
    for (kComboEffects kind : kAllEffect)
        EffectManager::preloadComboEffect(kind);
    // The heal's sparkle loads its sheet as it is made, so the first heal does not decode it.
    EffectLightSmall::create();
}

void MainScene::singleEnemyEffectIn(Enemy* enemy, kComboEffects kind) {
    enemy->receiveDamagePre();
    engine::FiniteTimeAction* end =
        engine::CallFuncND::create(this, &MainScene::singleEnemyReciveAtack, enemy);
    BaseEffectManager* effect = EffectManager::getComboEffect(kind);
    if (!effect) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kMissingEffectTime), end));
        return;
    }
    addChild(effect, kEffectZOrder, kEffectTag);
    effect->setCallBack(end);
    effect->effectInPosition(enemy->getPosition());
}

void MainScene::singleEnemyReciveAtack(engine::Node*, engine::Ref* enemy) {
    if (auto* target = dynamic_cast<Enemy*>(enemy))
        target->receiveDamage();
    later(kNextKindDelay, &MainScene::playerAtack);
}

void MainScene::allEnemyEffectIn(int64_t damage, kComboEffects kind) {
    bool callBackGiven = false;
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (!isEnemy(child) || static_cast<Enemy*>(child)->getIsDead())
            continue;
        auto* enemy = static_cast<Enemy*>(child);
        enemy->setDamage(damage);
        enemy->receiveDamagePre();
        BaseEffectManager* effect = EffectManager::getComboEffect(kind);
        if (!callBackGiven) {
            callBackGiven = true;
            engine::FiniteTimeAction* end =
                engine::CallFunc::create(this, &MainScene::allEnemyReciveAtack);
            if (effect)
                effect->setCallBack(end);
            else
                runAction(
                    engine::Sequence::create(engine::DelayTime::create(kMissingEffectTime), end));
        }
        if (effect) {
            enemy->addChild(effect, kEffectZOrder, kEffectTag);
            effect->effectInPosition(engine::Point(0, 0));
        }
    }
    if (!callBackGiven)
        later(kNextKindDelay, &MainScene::playerAtack);
}

void MainScene::allEnemyReciveAtack() {
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (isEnemy(child))
            static_cast<Enemy*>(child)->receiveDamage();
    }
    later(kNextKindDelay, &MainScene::playerAtack);
}

void MainScene::enemyAtack() {
    auto* meter = dynamic_cast<LabelOnMeter*>(getChildByTag(kPartyMeterTag));
    bool attacked = false;
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (!isEnemy(child))
            continue;
        auto* enemy = static_cast<Enemy*>(child);
        if (enemy->getIsDead() || enemy->getIsAtack())
            continue;
        enemy->atack();
        if (meter)
            meter->addPoint(-static_cast<long double>(enemy->getAtackPoint()), false);
        if (auto* hero = dynamic_cast<Player*>(getChildByTag(kPlayerTag)))
            hero->recieveAtack(enemy->getAtackPoint());
        attacked = true;
        break;
    }
    void (MainScene::*next)() = &MainScene::resetWave;
    if (attacked)
        next = &MainScene::enemyAtack;
    else if (anyEnemyAlive())
        next = &MainScene::restartSlot;
    else if (currentWave_ >= maxWave_)
        next = &MainScene::gameClear;
    auto clearAttacks = [this] {
        for (engine::Node* child : getChildren()) {
            if (isEnemy(child))
                static_cast<Enemy*>(child)->setIsAtack(false);
        }
    };
    if (!attacked)
        clearAttacks();
    if (meter && meter->getMeterStatusNum() <= 0) {
        clearAttacks();
        later(kDefeatDelay, &MainScene::gameOver);
    } else {
        later(kEnemyAttackGap, next);
    }
}
