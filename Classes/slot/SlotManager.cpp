/*
 * Holds the marks the reels left in view and turns a finished spin into a battle turn. The mark
 * arrays come in through the setters, and slotJudge reads them line by line, lights the aligned
 * lines on the registered area and counts the lines of sevens. That count decides which delayed
 * call the running MainScene gets: playerAtack for none, sevenFever otherwise.
 */
#include "slot/SlotManager.h"

#include "battle/MainScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncND.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "shell/GameController.h"
#include "slot/SlotArea.h"
#include "slot/SlotMarks.h"

namespace {

SlotManager* sharedSlotManager = nullptr;

constexpr float kAttackDelay = 0.2f;
constexpr float kFeverDelay = 0.8f;

// Gives null while no array has been set for the reel.
engine::String* markAt(engine::Array* marks, int row) {
    return marks ? marks->at<engine::String>(static_cast<std::size_t>(row)) : nullptr;
}

}  // namespace

SlotManager* SlotManager::sharedInstance() {
    if (!sharedSlotManager) {
        // Keeps the creating reference: the model lives until the process ends.
        sharedSlotManager = new SlotManager();
    }
    return sharedSlotManager;
}

void SlotManager::setLeftMarkArray(engine::Array* marks) {
    engine::assignRetained(leftMarkArray_, marks);
}

void SlotManager::setCenterMarkArray(engine::Array* marks) {
    engine::assignRetained(centerMarkArray_, marks);
}

void SlotManager::setRightMarkArray(engine::Array* marks) {
    engine::assignRetained(rightMarkArray_, marks);
}

void SlotManager::slotJudge() {
    engine::Array* reels[kReels] = {leftMarkArray_, centerMarkArray_, rightMarkArray_};
    engine::String* seven = createMarkString(slotMarkSeven);
    int sevenLines = 0;
    for (int line = 0; line < kLines; ++line) {
        engine::String* left = markAt(reels[0], kLineRows[line][0]);
        engine::String* centre = markAt(reels[1], kLineRows[line][1]);
        engine::String* right = markAt(reels[2], kLineRows[line][2]);
        // A line without a left mark is skipped; otherwise both other marks must equal the left
        // one.
        if (!left || !left->isEqual(centre) || !left->isEqual(right))
            continue;
        if (slotArea_)
            slotArea_->slotLampLighting(line);
        // Every aligned line is lit, but only sevens are counted: a window full of sevens lights
        // five lines and makes sevenLines 5.
        if (left->isEqual(seven))
            ++sevenLines;
    }

    // The lamps are already lit by now, so aligned lines show even when the top layer is not a
    // battle.
    auto* battle = dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
    if (!battle) {
        engine::log("SlotManager::slotJudge: the top layer is not a battle; the turn ends here");
        return;
    }
    // Touch is disabled before the delayed call is queued, so it is already off during the wait.
    battle->setBattleTouchEnabled(false);
    if (sevenLines == 0) {
        battle->runAction(
            engine::Sequence::create(engine::DelayTime::create(kAttackDelay),
                                     engine::CallFunc::create(battle, &MainScene::playerAtack)));
    } else {
        battle->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFeverDelay),
            engine::CallFuncND::create(battle, &MainScene::sevenFever,
                                       engine::String::createWithFormat("%d", sevenLines))));
    }
}
