/*
 * Runs the fever, a series of bonus spins whose marks are saved up and then played out together.
 * sevenFever sets up an empty stock and the spin counter, stockFever adds the result of one spin
 * and starts the next, and feverAtack plays the stock one kind at a time until endFever hands the
 * battle back. The stock in feverDic_ holds counts as text, keyed by the kind's number. feverAtack
 * keeps its place in atackJudgeCnt_, which has to be 0 when the walk begins.
 */
#include <string>

#include "battle/MainScene.h"
#include "battle/StoredLevels.h"
#include "engine/action/CallFuncND.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "slot/SlotManager.h"
#include "slot/SlotMarkBar.h"
#include "slot/SlotMarks.h"
#include "widget/ScaleLabelBMFont.h"

namespace {

constexpr float kNextSpinDelay = 0.4f;
constexpr float kAfterFeverDelay = 0.3f;
constexpr float kClearAfterFeverDelay = 0.8f;
// The centre of the overlay's counter tab, beside "FEVER!" and above the monsters'
// hit-point bars: (515, 128) pixels from the picture's top left.
constexpr float kCounterX = 257.5f;
constexpr float kCounterFromTop = 64;
constexpr float kCounterWidth = 82;
constexpr float kCounterScale = 1.2f;

}  // namespace

void MainScene::sevenFever(engine::Node*, engine::Ref* lines) {
    engine::Dictionary* stock = engine::Dictionary::create();
    // A kind that does not come up keeps "0", which is still an entry, so feverAtack does not skip
    // it as missing.
    for (int kind = slotMarkWeakAtack; kind <= slotMarkSeven; ++kind)
        stock->setObject(engine::String::create("0"), std::to_string(kind));
    setFeverDic(stock);
    feverCnt_ = feverNum_ = BattleRules::feverSpins(countFromText(lines));
    engine::AudioEngine::instance().playBackgroundMusic("BGM_Fever.mp3", true);

    const engine::Size window = engine::Director::instance().getWinSize();
    if (engine::Sprite* box = engine::Sprite::create("Box_Fever_568.png")) {
        box->setAnchorPoint(engine::Point(0, 1));
        // The anchor is the picture's top left corner and y grows upwards, so window.height puts
        // it flush with the top edge.
        box->setPosition(0, window.height);
        addChild(box, kFeverZOrder, kFeverBoxTag);
    }
    if (ScaleLabelBMFont* counter =
            ScaleLabelBMFont::create("", "LevelUp.fnt", kCounterWidth, kCounterScale)) {
        // The pixel position is halved into points: 128 becomes 64, which in a window 568 high
        // gives y = 504.
        counter->setPosition(kCounterX, window.height - kCounterFromTop);
        addChild(counter, kFeverZOrder, kFeverCounterTag);
    }
    showFeverCounter();
    resetSlot();
    restartSlot();
}

// Shows spins done out of spins won: with 5 won it reads "0 / 5" at first and "1 / 5" once
// feverCnt_ has dropped to 4.
void MainScene::showFeverCounter() {
    if (auto* counter = dynamic_cast<engine::LabelBMFont*>(getChildByTag(kFeverCounterTag)))
        counter->setString(std::to_string(feverNum_ - feverCnt_) + " / " +
                           std::to_string(feverNum_));
}

void MainScene::stockFever() {
    const SpinStock spin =
        BattleRules::stockOfSpin(SlotManager::sharedInstance()->getJudgedWindow());
    alignCnt_ = spin.lines;
    for (int kind = slotMarkWeakAtack; kind <= slotMarkSeven; ++kind) {
        const std::string key = std::to_string(kind);
        engine::String* stocked = feverDic_ ? feverDic_->stringForKey(key) : nullptr;
        // A stock of "12" and 3 new marks are stored back as "15"; a missing entry counts as 0.
        const int64_t total =
            (stocked ? stocked->int64Value() : 0) + spin.counts[static_cast<std::size_t>(kind)];
        if (feverDic_)
            feverDic_->setObject(engine::String::create(std::to_string(total)), key);
    }
    if (auto* bar = dynamic_cast<SlotMarkBar*>(getChildByTag(kSlotMarkBarTag)))
        bar->feverCntStock(feverDic_);
    // The restart is delayed, so feverCnt_ and the counter are already updated when the reels turn
    // again.
    callAfter(kNextSpinDelay, &MainScene::restartSlot);
    --feverCnt_;
    showFeverCounter();
}

void MainScene::feverAtack() {
    removeChildByTag(kFeverBoxTag, true);
    removeChildByTag(kFeverCounterTag, true);
    const int kind = atackJudgeCnt_;
    // Read once at the start of the walk and kept for the kinds that follow.
    if (kind == 0)
        levels_ = readTurnLevels();
    alignCnt_ = 1;
    if (kind > slotMarkGetGold) {
        atackJudgeCnt_ = 0;
        alignCnt_ = 0;
        endFever();
        return;
    }
    engine::String* stocked = feverDic_ ? feverDic_->stringForKey(std::to_string(kind)) : nullptr;
    // Moved on before the action or the recursion below; otherwise the next call would meet the
    // same kind again. Without a stock the calls run through the kinds and still reach endFever.
    atackJudgeCnt_ = kind + 1;
    if (!stocked) {
        feverAtack();
        return;
    }
    if (auto* bar = dynamic_cast<SlotMarkBar*>(getChildByTag(kSlotMarkBarTag)))
        bar->flashMark(kind);
    // At the next action step, not inside this call.
    runAction(engine::CallFuncND::create(this, actionOfKind(kind), stocked));
}

void MainScene::endFever() {
    const char* music = "BGM_Battle.mp3";
    if (state_.isEndless())
        music = "BGM_Boss_1.mp3";
    else if (state_.maxWave() == state_.currentWave())
        music = lastWaveMusic();
    engine::AudioEngine::instance().playBackgroundMusic(music, true);
    feverNum_ = 0;
    feverCnt_ = 0;
    resetSlot();
    // Living enemies come first: even on the last wave the fight goes on while one stands.
    // Otherwise the next wave or the clear follows.
    if (anyEnemyAlive())
        callAfter(kAfterFeverDelay, &MainScene::restartSlot);
    else if (!state_.isLastWave())
        callAfter(kAfterFeverDelay, &MainScene::resetWave);
    else
        callAfter(kClearAfterFeverDelay, &MainScene::gameClear);
}
