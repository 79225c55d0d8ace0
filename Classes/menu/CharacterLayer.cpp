#include "CharacterLayer.h"

#include "GameController.h"
#include "GameModel.h"
#include "LocalizedString.h"
#include "MenuScene.h"
#include "PartyBtn.h"
#include "engine/base/Array.h"
#include "engine/core/Director.h"

namespace {

constexpr int kTutorialCompanion = 0;
// The rewards of the party tutorial's end.
constexpr int64_t kTutorialJewels = 3;
constexpr int64_t kTutorialGold = 5000;

}  // namespace

CharacterLayer* CharacterLayer::create() {
    auto* layer = new CharacterLayer();
    return engine::finishCreate(layer, layer->init());
}

bool CharacterLayer::init() {
    if (!engine::Layer::init())
        return false;
    float height = 0;
    if (PartyBtn* probe = PartyBtn::create(nullptr, nullptr, 0))
        height = probe->getContentSize().height;
    engine::Array* rows = GameModel::getPartyDatas();
    size_t count = rows ? rows->count() : 0;
    for (size_t i = 0; i < count; ++i)
        if (PartyBtn* button = PartyBtn::create(
                this, engine::menuHandler(&CharacterLayer::pressBtn), static_cast<int>(i)))
            addButton(button, static_cast<int>(i), height);
    return true;
}

bool CharacterLayer::isTutorial() {
    return GameModel::getStageDataClearFlag(0, 0) && !GameModel::getStageDataClearFlag(0, 1) &&
           GameModel::getPartyLevel(kTutorialCompanion) == 0;
}

void CharacterLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!isTutorial())
        return;
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->tutorialPartyBtnEnabled(true);
    setControll(false);
    GameController::sharedInstance()->showAlert(alertCallback(&CharacterLayer::tutorialParty),
                                                nullptr, this,
                                                LocalizedString("TUTORIAL_PARTY", ""), alertTypeOk);
}

void CharacterLayer::tutorialParty() {
    addArrow(2, engine::Director::instance().getWinSize().height - 150);
    setControll(true);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->setBtnEnebled(false);
    enableButtons([](engine::MenuItem* item) {
        auto* button = dynamic_cast<PartyBtn*>(item);
        return button && button->getAbilityType() == kTutorialCompanion;
    });
}

void CharacterLayer::pressBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<PartyBtn*>(sender);
    if (!button)
        return;
    if (isTutorial()) {
        // The tutorial's level-up is a gift, paid for by the jewel it hands out, and its end
        // rewards are earned here, in the same step, so a restart can neither repeat nor
        // lose them.
        tutorialStep("PARTY_LEVELUP", alertCallback(&CharacterLayer::tutorialEnd));
        button->levelUp();
        GameModel::addPPValue("Jewel", kTutorialJewels);
        GameModel::addPPValue("Gold", kTutorialGold);
    } else if (pay("Jewel", button->getPrice(), "PARTY_LEVELUP", "PARTY_LEVELUP_SHORT_JEWEL")) {
        button->levelUp();
    } else {
        return;
    }
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->stateUpdate();
}

void CharacterLayer::tutorialEnd() {
    GameController::sharedInstance()->showAlert(alertCallback(&LevelUpLayer::alertCallBack),
                                                nullptr, this, LocalizedString("TUTORIAL_END", ""),
                                                alertTypeOk);
}
