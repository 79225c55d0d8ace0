/*
 * Ends, pauses and revives a battle. A win goes through gameClear to the result box; a loss goes
 * through gameOver, which puts a question whose answer picks the next method: back into the fight,
 * a jewel to go on, the shop, or giveUp and the menu. The alerts hold these methods as callbacks,
 * so the flow runs from answer to answer and can loop back to gameOver. Battle touches go off when
 * a battle ends or pauses, and each way back into it has to turn them on again.
 */
#include <string>
#include <vector>

#include "battle/Character.h"
#include "battle/MainScene.h"
#include "battle/PauseLayer.h"
#include "battle/Player.h"
#include "battle/ReplayHint.h"
#include "battle/ResultLayer.h"
#include "data/GameModel.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/AudioEngine.h"
#include "kit/Alerts.h"
#include "kit/ExactType.h"
#include "kit/GameConfig.h"
#include "kit/PlatformServices.h"
#include "service/LocalizedString.h"
#include "service/SceneRoutes.h"

namespace {

// The box grows in this soon after the last monster has gone (0.75 s after it falls), so
// it is in view about 1.5 s after the last blow.
constexpr float kResultDelay = 0.4f;

}  // namespace

void MainScene::gameClear() {
    if (auto* hero = dynamic_cast<Player*>(getChildByTag(kPlayerTag)))
        hero->winAction();
    // A copy of the list, so a winAction that adds or removes children cannot invalidate the
    // loop's iterators.
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        // The exact type is asked for, so a class derived from Character is passed over.
        if (isExactly<Character>(child))
            static_cast<Character*>(child)->winAction();
    }
    engine::AudioEngine::instance().playBackgroundMusic("BGM_Clear.mp3", true);
    setBattleTouchEnabled(false);
    // An endless loss goes to endGame and not through giveUp, so no defeat count exists that a
    // clear would have to reset.
    if (!state_.isEndless())
        ReplayHint::recordClear(areaNum_, stageNum_);
    ResultLayer* result = ResultLayer::create(areaNum_, stageNum_, state_.gold().total());
    // The layer stores the reward before it builds its box, so leaving for the menu here does not
    // undo a stored clear.
    if (!result) {
        engine::log("MainScene: the result box could not be built; back to the menu");
        endGame();
        return;
    }
    result->setPosition(0, 0);
    addChild(result, kResultZOrder, kResultLayerTag);
    // The layer starts at scale 0, so nothing of it shows during the delay.
    result->runAction(
        engine::Sequence::create(engine::DelayTime::create(kResultDelay),
                                 engine::CallFunc::create(result, &ResultLayer::show)));
}

void MainScene::gameOver() {
    setBattleTouchEnabled(false);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.stopBackgroundMusic();
    audio.playEffect("System_Dead.wav");
    // Asked before the endless test: until area 0, stage 0 is cleared, a defeat costs no jewel and
    // the battle simply resumes.
    if (!GameModel::getStageDataClearFlag(0, 0)) {
        Alerts::show(alertCallback(&MainScene::tutorialResumeGame), nullptr, this,
                     LocalizedString("TUTORIAL_CONTINUE", ""), alertTypeOk);
    } else if (state_.isEndless()) {
        Alerts::show(alertCallback(&MainScene::endGame), nullptr, this,
                     LocalizedString("ALERT_GAME_CONTINUE_TITLE_ENDLESS", ""), alertTypeOk);
    } else {
        // The cast matches %lld in the format. A balance of 1 takes the singular ending; 0 and 2
        // both take the other one.
        const long long jewels = static_cast<long long>(GameModel::getPPValue(PlayerKeys::kJewel));
        const std::string text =
            engine::String::createWithFormat(
                "%s\n%s %lld %s ", LocalizedString("ALERT_GAME_CONTINUE_TITLE", ""),
                LocalizedString("ALERT_GAME_CONTINUE_PRE", ""), jewels,
                LocalizedString(
                    jewels == 1 ? "ALERT_GAME_CONTINUE_SUF_ONE" : "ALERT_GAME_CONTINUE_SUF", ""))
                ->getString();
        Alerts::show(alertCallback(&MainScene::continueGame), alertCallback(&MainScene::giveUp),
                     this, text, alertTypeOkCancel);
    }
}

void MainScene::giveUp() {
    // Said before the menu: the battle is over and its gold does not come along.
    std::string text = LocalizedString("ALERT_GAME_LOST", "");
    // A total of 0 adds no second line, so the player is not told of losing nothing.
    if (const long long gold = state_.gold().total(); gold > 0)
        text += std::string("\n") + LocalizedString("ALERT_GAME_LOST_GOLD_PRE", "") +
                std::to_string(gold) + LocalizedString("ALERT_GAME_LOST_GOLD_SUF", "");
    // The third loss in a row on a stage then suggests replaying a cleared one.
    const bool suggest = ReplayHint::recordDefeat(areaNum_, stageNum_);
    Alerts::show(alertCallback(suggest ? &MainScene::suggestReplay : &MainScene::endGame), nullptr,
                 this, text, alertTypeOk);
}

void MainScene::continueGame() {
    // The balance is read afresh, since the shop may have changed it. Cancelling the purchase
    // returns to gameOver, so turning the shop down is not yet giving up.
    if (GameModel::getPPValue(PlayerKeys::kJewel) < 1) {
        Alerts::show(alertCallback(&MainScene::buyJewel), alertCallback(&MainScene::gameOver), this,
                     LocalizedString("ALERT_GAME_CONTINUE_SHORT_JEWEL", ""), alertTypeOkCancel);
        return;
    }
    PlatformServices::trackEvent("useJewel", "continueGame", "continueGame");
    setBattleTouchEnabled(true);
    GameModel::addPPValue(PlayerKeys::kJewel, -1);
    resumeAfterDefeat();
}

void MainScene::tutorialResumeGame() {
    setBattleTouchEnabled(true);
    resumeAfterDefeat();
}

void MainScene::resumeAfterDefeat() {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.playBackgroundMusic("BGM_Battle.mp3", true);
    audio.playEffect("System_Recover.wav");
    // Adding the whole maximum to a fallen party fills it; the display is refreshed after that, so
    // it shows the new value.
    state_.party().add(state_.party().maximum());
    showPartyHitPoints(true);
    resetSlot();
    restartSlot();
}

void MainScene::buyJewel() {
    // Its back button asks the continue question again.
    if (engine::Layer* shop = SceneRoutes::get()->createJewelShop()) {
        shop->setPosition(0, 0);
        addChild(shop, kOverlayZOrder, kPurchaseLayerTag);
    } else {
        engine::log("MainScene: the jewel shop could not be built; the question comes back");
        // Touches are still off, so without a new question the player would be left with nothing
        // to answer.
        gameOver();
    }
}

void MainScene::suggestReplay() {
    Alerts::show(alertCallback(&MainScene::endGame), nullptr, this,
                 LocalizedString("ALERT_REPLAY_HINT", ""), alertTypeOk);
}

void MainScene::endGame() {
    // The pause box also ends battles through here, so an endless run that is broken off still
    // posts the wave it reached.
    if (state_.isEndless()) {
        PlatformServices::postScore(state_.currentWave(),
                                    GameConfig::instance().getString("leaderboardEndlessId"));
    }
    SceneRoutes::get()->showMenu();
}

namespace {

// Stops or restarts the actions and schedules of a subtree, so what moves stands still
// and later goes on from where it stood.
void setSubtreeFrozen(engine::Node* node, bool frozen) {
    if (frozen)
        node->pauseSchedulerAndActions();
    else
        node->resumeSchedulerAndActions();
    for (engine::Node* child : node->getChildren())
        setSubtreeFrozen(child, frozen);
}

}  // namespace

void MainScene::pauseGame() {
    setBattleTouchEnabled(false);
    // Reels, figures, effects and the turn's timers all stand still behind the pause box.
    setSubtreeFrozen(this, true);
    // Added after the freeze, so the box is outside the frozen subtree and its own actions can
    // run.
    if (PauseLayer* pause = PauseLayer::create()) {
        pause->setPosition(0, 0);
        addChild(pause, kOverlayZOrder, kPauseLayerTag);
    }
}

void MainScene::pressBtn(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    pauseGame();
}

void MainScene::resumeGame() {
    setBattleTouchEnabled(true);
    // The box goes first, so the thaw walks the battle alone. No earlier states were recorded:
    // each node it meets is set going again.
    removeChildByTag(kPauseLayerTag, true);
    setSubtreeFrozen(this, false);
}
