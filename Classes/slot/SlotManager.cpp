#include "slot/SlotManager.h"

#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncND.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "slot/SlotArea.h"
#include "slot/SlotBattle.h"
#include "slot/SlotMarks.h"

namespace {

SlotManager* sharedSlotManager = nullptr;

constexpr float kAttackDelay = 0.2f;
constexpr float kFeverDelay = 0.8f;

// A mark travels as its kind written with "%d"; any other text, or no mark, matches nothing.
int kindAt(engine::Array* marks, int row) {
    auto* mark = marks ? marks->at<engine::String>(static_cast<std::size_t>(row)) : nullptr;
    if (!mark)
        return JudgedWindow::kNoMark;
    for (int kind = 0; kind < JudgedWindow::kKinds; ++kind) {
        if (mark->getString() == std::to_string(kind))
            return kind;
    }
    return JudgedWindow::kNoMark;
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
    windowJudged_ = false;
}

void SlotManager::setCenterMarkArray(engine::Array* marks) {
    engine::assignRetained(centerMarkArray_, marks);
    windowJudged_ = false;
}

void SlotManager::setRightMarkArray(engine::Array* marks) {
    engine::assignRetained(rightMarkArray_, marks);
    windowJudged_ = false;
}

const JudgedWindow& SlotManager::getJudgedWindow() {
    if (!windowJudged_) {
        engine::Array* reels[kReels] = {leftMarkArray_, centerMarkArray_, rightMarkArray_};
        JudgedWindow::Cells cells;
        for (int reel = 0; reel < kReels; ++reel)
            for (int row = 0; row < kRows; ++row)
                cells[reel][row] = kindAt(reels[reel], row);
        judgedWindow_ = JudgedWindow(cells);
        windowJudged_ = true;
    }
    return judgedWindow_;
}

void SlotManager::slotJudge() {
    const JudgedWindow& window = getJudgedWindow();
    for (int line = 0; line < kLines; ++line) {
        if (window.isAligned(line) && slotArea_)
            slotArea_->slotLampLighting(line);
    }
    const int sevenLines = window.linesOf(slotMarkSeven);

    SlotBattle* battle = slotBattle_;
    if (!battle) {
        engine::log("SlotManager::slotJudge: no battle runs; the turn ends here");
        return;
    }
    battle->setBattleTouchEnabled(false);
    engine::Node* node = battle->getBattleNode();
    if (sevenLines == 0) {
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(kAttackDelay),
            engine::CallFunc::create([battle] { battle->playerAtack(); })));
    } else {
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(kFeverDelay),
                                     engine::CallFuncND::create(
                                         [battle](engine::Node* target, engine::Ref* lines) {
                                             battle->sevenFever(target, lines);
                                         },
                                         engine::String::createWithFormat("%d", sevenLines))));
    }
}
