#include "menu/CharacterLayer.h"

#include <string>

#include "data/GameModel.h"
#include "data/TutorialProgress.h"
#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "kit/Alerts.h"
#include "kit/PlatformServices.h"
#include "menu/MenuScene.h"
#include "menu/PartyBtn.h"
#include "shell/LocalizedString.h"

namespace {

constexpr int kTutorialCompanion = 0;
// The jewel the tutorial hands out for its level-up, and the rewards of its end.
constexpr int64_t kTutorialJewel = 1;
constexpr int64_t kTutorialJewels = 3;
constexpr int64_t kTutorialGold = 5000;
constexpr float kTutorialArrowX = 232;

}  // namespace

CharacterLayer* CharacterLayer::create() {
    auto* layer = new CharacterLayer();
    return engine::finishCreate(layer, layer->init());
}

bool CharacterLayer::init() {
    if (!engine::Layer::init())
        return false;
    float height = 0;
    if (PartyBtn* probe = PartyBtn::create(nullptr, nullptr, 0)) {
        height = probe->getContentSize().height;
        // Its companion's idle loop holds it; stopping that lets it go with the pool.
        probe->cleanup();
    }
    engine::Array* rows = GameModel::getPartyDatas();
    size_t count = rows ? rows->count() : 0;
    for (size_t i = 0; i < count; ++i)
        if (PartyBtn* button = PartyBtn::create(
                this, engine::menuHandler(&CharacterLayer::pressBtn), static_cast<int>(i)))
            addButton(button, static_cast<int>(i), height);
    return true;
}

bool CharacterLayer::isTutorial() {
    return TutorialProgress::load().atPartyLevelUp();
}

void CharacterLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!isTutorial())
        return;
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->tutorialPartyBtnEnabled(true);
    setControll(false);
    Alerts::show(alertCallback(&CharacterLayer::tutorialParty), nullptr, this,
                 LocalizedString("TUTORIAL_PARTY", ""), alertTypeOk);
}

void CharacterLayer::tutorialParty() {
    // Right of Milo's price line, pointing at the price, which stays in view.
    addArrow(
        arrowDirectionLeft,
        engine::Point(kTutorialArrowX, engine::Director::instance().getWinSize().height - 144));
    setControll(true);
    if (MenuScene* menuScene = MenuScene::running()) {
        menuScene->setBtnEnebled(false);
        menuScene->showGift(0, kTutorialJewel);
    }
    enableButtons([](engine::MenuItem* item) {
        auto* button = dynamic_cast<PartyBtn*>(item);
        return button && button->getAbilityType() == kTutorialCompanion;
    });
}

void CharacterLayer::pressBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<PartyBtn*>(sender);
    if (!button)
        return;
    if (button->getLevel() >= PartyBtn::kTopLevel) {
        engine::AudioEngine::instance().playEffect("System_Cancel.wav");
        return;
    }
    int price = button->getPrice();
    if (isTutorial()) {
        // The jewel the tutorial hands out (until now shown in the status box alone), the
        // level it pays for and the purse of the tutorial's end are stored together: leaving
        // at any step neither loses them nor hands them out again on the next visit.
        if (!button->levelUp({{PlayerKeys::kJewel, kTutorialJewel - price + kTutorialJewels},
                              {PlayerKeys::kGold, kTutorialGold}},
                             TutorialStep::partyLevelUp)) {
            levelUpNotStored(alertCallback(&CharacterLayer::tutorialParty));
            return;
        }
        tutorialStep("PARTY_LEVELUP", alertCallback(&CharacterLayer::tutorialEnd));
        // The purse shows in the counters with the alert that announces it, not before.
        if (MenuScene* menuScene = MenuScene::running())
            menuScene->showGift(-kTutorialGold, -kTutorialJewels);
        return;
    } else if (canPay(PlayerKeys::kJewel, price, "PARTY_LEVELUP_SHORT_JEWEL")) {
        if (!button->levelUp({{PlayerKeys::kJewel, -price}})) {
            levelUpNotStored(alertCallback(&LevelUpLayer::alertCallBack));
            return;
        }
        PlatformServices::trackEvent("useJewel", "partyLevelUp",
                                     "partyLevelUp use " + std::to_string(price));
        announceLevelUp("PARTY_LEVELUP");
    } else {
        return;
    }
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->showGift(0, 0);
}

void CharacterLayer::tutorialEnd() {
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->showGift(0, 0);
    Alerts::show(alertCallback(&LevelUpLayer::alertCallBack), nullptr, this,
                 LocalizedString("TUTORIAL_END", ""), alertTypeOk);
}
