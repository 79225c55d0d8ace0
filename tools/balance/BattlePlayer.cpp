#include "BattlePlayer.h"

#include "ScriptRunner.h"
#include "WatchedBattle.h"
#include "data/GameModel.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetLookup.h"
#include "kit/ZelkAlertView.h"
#include "slot/SlotDrum.h"
#include "slot/SlotManager.h"

namespace {

constexpr int kFramesPerSecond = 60;
// A battle that runs this long has hung; it is given up and reported.
constexpr int kMaxFrames = 3600 * kFramesPerSecond;
// A player reads an alert before answering it.
constexpr int kAlertReadFrames = 30;
// The result box grows in 1.2 s after the clear and takes 0.3 s to settle.
constexpr int kResultSettleFrames = 96;
// The least time between two stops, and the spread on top of it: 54 frames are 21 reel
// steps of 3/70 s, one full turn of the strip, so every cell is as likely to stop in view.
constexpr int kStopGapFrames = 12;
constexpr int kStopSpreadFrames = 54;

engine::Node* openAlert(WatchedBattle* battle) {
    for (engine::Node* child : battle->getChildren()) {
        if (dynamic_cast<ZelkAlertView*>(child))
            return child;
    }
    return nullptr;
}

}  // namespace

BattleOutcome BattlePlayer::play(int area, int stage) {
    BattleOutcome outcome;
    answeredDefeats_ = 0;
    engine::Director::instance().replaceScene(WatchedBattle::scene(area, stage));
    runner_.stepFrames(1);
    const uint64_t start = runner_.getFramesStepped();
    uint64_t clearSeen = 0;
    uint64_t alertSeen = 0;
    auto elapsed = [&] { return runner_.getFramesStepped() - start; };
    while (true) {
        if (elapsed() > kMaxFrames) {
            outcome.timedOut = true;
            break;
        }
        WatchedBattle* battle = WatchedBattle::running();
        if (!battle)
            break;  // back in the menu
        outcome.cleared = battle->isCleared();
        outcome.defeats = battle->getDefeats();
        outcome.fevers = battle->getFevers();
        outcome.wavesReached = battle->getCurrentWave();
        if (outcome.cleared) {
            if (clearSeen == 0)
                clearSeen = runner_.getFramesStepped();
            engine::Node* result = battle->getChildByTag(MainScene::kResultLayerTag);
            const uint64_t since = runner_.getFramesStepped() - clearSeen;
            if (result && since > kResultSettleFrames && tapCaption(result, "OK"))
                continue;
            runner_.stepFrames(1);
            continue;
        }
        if (engine::Node* alert = openAlert(battle)) {
            if (alertSeen == 0)
                alertSeen = runner_.getFramesStepped();
            if (runner_.getFramesStepped() - alertSeen >= kAlertReadFrames) {
                answerAlert(battle, alert, outcome);
                alertSeen = 0;
            } else {
                runner_.stepFrames(1);
            }
            continue;
        }
        alertSeen = 0;
        if (ScriptRunner::battleReadyToSpin()) {
            spin(outcome);
            continue;
        }
        runner_.stepFrames(1);
    }
    outcome.seconds = static_cast<double>(elapsed()) / kFramesPerSecond;
    return outcome;
}

void BattlePlayer::spin(BattleOutcome& outcome) {
    std::uniform_int_distribution<int> spread(0, kStopSpreadFrames - 1);
    for (int i = 0; i < SlotDrum::kReelCount; ++i) {
        runner_.stepFrames(kStopGapFrames + spread(random_));
        SlotDrum* drum = SlotManager::sharedInstance()->getSlotDrum();
        if (!drum)
            return;
        const engine::Rect view = drum->getViewRect();
        tap(view.origin.x + view.size.width * (static_cast<float>(i) + 0.5f) / 3,
            view.origin.y + view.size.height / 2);
    }
    ++outcome.spins;
}

// The hints and the free retry have OK alone; the continue question is answered by the
// policy; a defeat is answered once.
void BattlePlayer::answerAlert(WatchedBattle* battle, engine::Node* alert, BattleOutcome& outcome) {
    if (battle->getDefeats() <= answeredDefeats_) {
        tapCaption(alert, "OK");
        return;
    }
    ++answeredDefeats_;
    if (!GameModel::getStageDataClearFlag(0, 0)) {
        ++outcome.freeRetries;
        tapCaption(alert, "OK");
        return;
    }
    const auto jewels = static_cast<int>(GameModel::getPPValue("Jewel"));
    if (policy_.continues(jewels, battle->getCurrentWave(), battle->getMaxWave())) {
        ++outcome.continues;
        tapCaption(alert, "OK");
    } else {
        tapCaption(alert, "CANCEL");
    }
}

bool BattlePlayer::tapCaption(engine::Node* root, const char* caption) {
    engine::MenuItem* item = engine::WidgetLookup::menuItemWithText(root, caption);
    if (!item) {
        runner_.stepFrames(1);
        return false;
    }
    const engine::Point centre = engine::WidgetLookup::worldCentre(item);
    tap(centre.x, centre.y);
    return true;
}

void BattlePlayer::tap(float x, float y) {
    backend_.touchDown(engine::Point(x, y));
    runner_.stepFrames(1);
    backend_.touchUp(engine::Point(x, y));
    runner_.stepFrames(1);
}
