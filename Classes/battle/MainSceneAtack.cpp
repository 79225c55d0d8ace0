/*
 * Plays a turn as a chain of steps. playerAtack picks the next symbol kind in view and starts its
 * action, and the action leads back to playerAtack through a delay, an effect's end or the gold
 * bar's call-back. When no kind is left, enemyAtack lets the foes strike one per call and then
 * chooses between a new turn, a new wave and the end of the battle. atackJudgeCnt_ remembers where
 * the search goes on, and alignCnt_ must be set before an action works out its amount. A step has
 * to leave exactly one successor: with none the battle stands still, with two it would run twice
 * over.
 */
#include <string>
#include <vector>

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/EffectLightSmall.h"
#include "battle/Character.h"
#include "battle/Enemy.h"
#include "battle/MainScene.h"
#include "battle/Player.h"
#include "battle/StageBar.h"
#include "battle/StoredLevels.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncND.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/String.h"
#include "engine/platform/AudioEngine.h"
#include "kit/ExactType.h"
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

// Indexed by the attack kinds 0 to 2, like kAllEffect below; both tables must keep the order of
// the first three entries in actionOfKind.
constexpr kComboEffects kSingleEffect[] = {kComboEffectSingleFire, kComboEffectSingleWind,
                                           kComboEffectSingleIce};
constexpr kComboEffects kAllEffect[] = {kComboEffectFireBurst, kComboEffectTornado,
                                        kComboEffectIcesBrokenFrozen};

}  // namespace

int MainScene::countFromText(engine::Ref* count) {
    auto* text = dynamic_cast<engine::String*>(count);
    return text ? text->intValue() : 0;
}

// The kind must be 0 to 4, since it indexes the table directly; playerAtack has dealt with
// kSevenKind before it calls this.
MainScene::KindAction MainScene::actionOfKind(int kind) {
    static constexpr KindAction kActions[] = {
        &MainScene::lowMagicEffect, &MainScene::middleMagicEffect, &MainScene::highMagicEffect,
        &MainScene::recoverEffect, &MainScene::goldEffect};
    return kActions[kind];
}

// Uses alignCnt_ as it stands, so an action must ask for its amount before it sets the lines back
// to 0.
int64_t MainScene::amountOfKind(int kind, int count) const {
    return BattleRules::amountOf(levels_, kind, count, alignCnt_);
}

void MainScene::playerAtack() {
    // Above 1 the spin is stocked, at 1 the stock is released, and at 0 an ordinary turn follows.
    if (feverCnt_ > 1) {
        stockFever();
        return;
    }
    if (feverCnt_ == 1) {
        feverAtack();
        return;
    }
    // Read once per turn, so all kinds of one turn count with the same levels.
    if (atackJudgeCnt_ == 0)
        levels_ = readTurnLevels();
    // With kinds 0 and 3 in view, the first call finds 0 and stores 1, the second finds 3 and
    // stores 4, and the third gets kSevenKind, which resets the search and hands over to the
    // enemies.
    const KindInView next = BattleRules::nextKindInView(
        SlotManager::sharedInstance()->getJudgedWindow(), atackJudgeCnt_);
    if (next.kind == kSevenKind) {
        atackJudgeCnt_ = 0;
        alignCnt_ = 0;
        callAfter(kEnemyTurnDelay, &MainScene::enemyAtack);
        return;
    }
    const int kind = next.kind;
    alignCnt_ = next.lines;
    atackJudgeCnt_ = kind + 1;
    // With no foe standing, attack symbols pass without a flash or a move, while healing and gold
    // still show theirs.
    if (state_.anyFoeStanding() || kind == slotMarkHpCure || kind == slotMarkGetGold) {
        if (auto* bar = dynamic_cast<SlotMarkBar*>(getChildByTag(kSlotMarkBarTag)))
            bar->flashMark(kind);
        const int version = BattleRules::abilityOf(kind);
        const std::vector<engine::Node*> children = getChildren();
        for (engine::Node* child : children) {
            if (isExactly<Character>(child) &&
                static_cast<Character*>(child)->getVersion() == version)
                static_cast<Character*>(child)->atack();
        }
    }
    engine::String* text = engine::String::createWithFormat("%d", next.cells);
    (this->*actionOfKind(kind))(this, text);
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
    const int64_t damage = amountOfKind(kind, countFromText(count));
    if (Enemy* target = getTargetEnemy()) {
        // One aligned line is enough to turn the attack from the target to all living enemies.
        if (alignCnt_ != 0) {
            allEnemyEffectIn(damage, kAllEffect[kind]);
        } else {
            // The damage is only noted here; receiveDamage follows when the effect has ended.
            target->setDamage(damage);
            singleEnemyEffectIn(target, kSingleEffect[kind]);
        }
    } else if (feverNum_ != 0) {
        feverAtack();
    } else {
        // Goes on at once instead of after a delay. The calls cannot nest for long, because
        // atackJudgeCnt_ already points past this kind.
        playerAtack();
    }
    alignCnt_ = 0;
}

void MainScene::recoverEffect(engine::Node*, engine::Ref* count) {
    engine::AudioEngine::instance().playEffect("Slot_Recover.wav");
    const int64_t healing = amountOfKind(slotMarkHpCure, countFromText(count));
    state_.party().add(static_cast<long double>(healing));
    showPartyHitPoints(true);
    if (auto* hero = dynamic_cast<Player*>(getChildByTag(kPlayerTag))) {
        EffectLightSmall* sparkle = EffectLightSmall::create();
        hero->recoverHP(sparkle,
                        [sparkle](engine::Point centre) { sparkle->effectInPosition(centre); });
    }
    alignCnt_ = 0;
    // A fixed delay leads on, not the sparkle's end, so the turn continues even without a hero on
    // the field. While a fever is being released, the next step belongs to it.
    callAfter(kRecoverDelay, feverNum_ != 0 ? &MainScene::feverAtack : &MainScene::playerAtack);
}

void MainScene::goldEffect(engine::Node*, engine::Ref* count) {
    const int64_t gold = amountOfKind(slotMarkGetGold, countFromText(count));
    auto* bar = dynamic_cast<StageBar*>(getChildByTag(kStageBarTag));
    // Cleared before the bar starts counting, because the bar's call-back leads into playerAtack,
    // which sets the lines anew.
    alignCnt_ = 0;
    state_.gold().credit(gold);
    // The bar calls playerAtack itself when it has counted the gold, as set up in addField, so
    // only a missing bar needs the delayed call.
    if (bar)
        bar->addGold(gold);
    else
        callAfter(kNextKindDelay, &MainScene::playerAtack);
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
        // Without an effect the end action still has to run, or the turn would stop here.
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
    callAfter(kNextKindDelay, &MainScene::playerAtack);
}

void MainScene::allEnemyEffectIn(int64_t damage, kComboEffects kind) {
    bool callBackGiven = false;
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (!isExactly<Enemy>(child) || static_cast<Enemy*>(child)->getIsDead())
            continue;
        auto* enemy = static_cast<Enemy*>(child);
        enemy->setDamage(damage);
        enemy->receiveDamagePre();
        BaseEffectManager* effect = EffectManager::getComboEffect(kind);
        // Only the first living enemy's effect carries the end action, because allEnemyReciveAtack
        // serves all figures in one go. With three enemies, three call-backs would start the next
        // step three times.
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
            // The effect is a child of the enemy, so its position is relative to it;
            // singleEnemyEffectIn adds its effect to the scene and passes the enemy's position
            // instead.
            effect->effectInPosition(engine::Point(0, 0));
        }
    }
    // No living enemy was found, so no effect will call back and the turn is led on from here.
    if (!callBackGiven)
        callAfter(kNextKindDelay, &MainScene::playerAtack);
}

void MainScene::allEnemyReciveAtack() {
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (isExactly<Enemy>(child))
            static_cast<Enemy*>(child)->receiveDamage();
    }
    callAfter(kNextKindDelay, &MainScene::playerAtack);
}

// Handles one attacker per call. With two foes able to strike, the first two calls attack and the
// third finds nobody and decides how the battle goes on.
void MainScene::enemyAtack() {
    Foe* attacker = state_.nextAttacker();
    if (attacker) {
        if (Enemy* figure = figureOf(attacker))
            figure->atack();
        // Marks the foe as done for this enemy turn, so the next call can move on to another one.
        attacker->attacked = true;
        state_.party().add(-static_cast<long double>(attacker->attack));
        showPartyHitPoints(false);
        if (auto* hero = dynamic_cast<Player*>(getChildByTag(kPlayerTag)))
            hero->recieveAtack(attacker->attack);
    }
    // The order of the tests counts: remaining attackers come first, then a new turn against foes
    // still standing, and only an empty field leads to the victory after the last wave or to the
    // next wave.
    void (MainScene::*next)() = &MainScene::resetWave;
    if (attacker)
        next = &MainScene::enemyAtack;
    else if (state_.anyFoeStanding())
        next = &MainScene::restartSlot;
    else if (state_.isLastWave())
        next = &MainScene::gameClear;
    if (!attacker)
        state_.endEnemyTurn();
    // A defeat overrides the step chosen above. The enemy turn is ended here as well, since the
    // blow may have fallen while other foes were still waiting to strike.
    if (state_.party().isDown()) {
        state_.endEnemyTurn();
        callAfter(kDefeatDelay, &MainScene::gameOver);
    } else {
        callAfter(kEnemyAttackGap, next);
    }
}
