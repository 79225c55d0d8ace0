#include "menu/SlotLayer.h"

#include "data/GameModel.h"
#include "data/TutorialProgress.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/Menu.h"
#include "kit/Alerts.h"
#include "kit/PlatformServices.h"
#include "menu/MenuScene.h"
#include "menu/SlotLevelUpBtn.h"
#include "shell/LocalizedString.h"

namespace {

// What the tutorial hands out for its first level-up.
constexpr int64_t kTutorialGold = 30;
constexpr float kTutorialArrowX = 250;

}  // namespace

SlotLayer* SlotLayer::create() {
    auto* layer = new SlotLayer();
    return engine::finishCreate(layer, layer->init());
}

bool SlotLayer::init() {
    if (!engine::Layer::init())
        return false;
    float height = 0;
    if (SlotLevelUpBtn* probe = SlotLevelUpBtn::create(nullptr, nullptr, slotMarkWeakAtack))
        height = probe->getContentSize().height;
    for (int i = 0; i < SlotLevelUpBtn::kLevelledMarks; ++i)
        if (SlotLevelUpBtn* button = SlotLevelUpBtn::create(
                this, engine::menuHandler(&SlotLayer::pressBtn), static_cast<slotMarks>(i)))
            addButton(button, i, height);
    return true;
}

bool SlotLayer::isTutorial() {
    return TutorialProgress::load().atSlotLevelUp();
}

void SlotLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    const TutorialProgress progress = TutorialProgress::load();
    // Relaunched after the level-up: the tutorial goes on from its arrow to the party tab.
    if (progress.atPartyLevelUp()) {
        tutorialParty();
        return;
    }
    if (!progress.atSlotLevelUp()) {
        PlatformServices::showInterstitial(false);
        return;
    }
    setControll(false);
    Alerts::show(alertCallback(&SlotLayer::tutorialLevelUp), nullptr, this,
                 LocalizedString("TUTORIAL_SLOT_LEVEL", ""), alertTypeOk);
}

void SlotLayer::tutorialLeadOn() {
    // A party step done before (a player stored by an older version) leaves a free page.
    if (TutorialProgress::load().partyLevelUpDone)
        alertCallBack();
    else
        tutorialParty();
}

void SlotLayer::tutorialLevelUp() {
    if (GameModel::getPPValue(PlayerKeys::kWeakAttackLevel) > 0) {
        // The level this step gives was bought before (on the free page an older version
        // left before stage 1-1): the gift pays that first level back instead.
        if (!GameModel::addPPValues({{PlayerKeys::kGold, kTutorialGold}},
                                    TutorialStep::slotLevelUp)) {
            levelUpNotStored(alertCallback(&SlotLayer::tutorialLevelUp));
            return;
        }
        if (MenuScene* menuScene = MenuScene::running())
            menuScene->stateUpdate();
        tutorialLeadOn();
        return;
    }
    // Beside the first row's price, pointing at it, so "30 G" stays in view.
    addArrow(arrowDirectionLeft,
             engine::Point(kTutorialArrowX, engine::Director::instance().getWinSize().height - 94));
    setControll(true);
    if (MenuScene* menuScene = MenuScene::running()) {
        menuScene->setBtnEnebled(false);
        menuScene->showGift(kTutorialGold, 0);
    }
    enableButtons([](engine::MenuItem* item) {
        auto* button = dynamic_cast<SlotLevelUpBtn*>(item);
        return button && button->getSlotMarkNum() == slotMarkWeakAtack;
    });
}

void SlotLayer::pressBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<SlotLevelUpBtn*>(sender);
    if (!button)
        return;
    if (button->getLevel() >= SlotLevelUpBtn::kTopLevel) {
        engine::AudioEngine::instance().playEffect("System_Cancel.wav");
        return;
    }
    int64_t price = button->getPrice();
    if (isTutorial()) {
        // The tutorial's gold is stored with the level it pays for and the step's end, in one
        // step, so leaving before the level-up neither keeps it nor hands it out again on the
        // next visit; until then the status box alone shows it.
        if (!button->levelUp({{PlayerKeys::kGold, kTutorialGold - price}},
                             TutorialStep::slotLevelUp)) {
            levelUpNotStored(alertCallback(&SlotLayer::tutorialLevelUp));
            return;
        }
        tutorialStep("SLOT_MARK_LEVELUP", alertCallback(&SlotLayer::tutorialLeadOn));
    } else if (canPay(PlayerKeys::kGold, price, "SLOT_MARK_SHORT_GOLD")) {
        if (!button->levelUp({{PlayerKeys::kGold, -price}})) {
            levelUpNotStored(alertCallback(&LevelUpLayer::alertCallBack));
            return;
        }
        announceLevelUp("SLOT_MARK_LEVELUP");
    } else {
        return;
    }
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->showGift(0, 0);
}

void SlotLayer::tutorialParty() {
    addArrow(arrowDirectionDown,
             engine::Point(engine::Director::instance().getWinSize().width / 2, 110));
    setControll(true);
    menu()->setTouchEnabled(false);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->tutorialPartyBtnEnabled(false);
}
