#include "CharacterLayer.h"

#include "GameController.h"
#include "GameModel.h"
#include "LocalizedString.h"
#include "MenuFigures.h"
#include "MenuScene.h"
#include "PartyBtn.h"
#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

namespace {

constexpr float kTopMargin = 70;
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
    engine::Size window = engine::Director::instance().getWinSize();
    float height = 0;
    if (PartyBtn* probe = PartyBtn::create(nullptr, nullptr, 0))
        height = probe->getContentSize().height;
    engine::Array* rows = GameModel::getPartyDatas();
    size_t count = rows ? rows->count() : 0;
    engine::Menu* list = engine::Menu::create();
    list->setPosition(0, 0);
    addChild(list, 1, kMenuTag);
    for (size_t i = 0; i < count; ++i) {
        PartyBtn* button = PartyBtn::create(this, engine::menuHandler(&CharacterLayer::pressBtn),
                                            static_cast<int>(i));
        if (!button)
            continue;
        button->setPosition(getContentSize().width / 2,
                            window.height - kTopMargin - i * height - height / 2);
        list->addChild(button, 1, kButtonTag);
    }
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
    engine::Size window = engine::Director::instance().getWinSize();
    if (engine::Sprite* arrow = MenuFigures::arrow(2)) {
        arrow->setPosition(window.width / 2, window.height - 150);
        addChild(arrow, 1, kArrowTag);
    }
    setControll(true);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->setBtnEnebled(false);
    enableButtons(true);
}

void CharacterLayer::pressBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<PartyBtn*>(sender);
    if (!button)
        return;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    GameController* controller = GameController::sharedInstance();
    if (isTutorial()) {
        // The tutorial's level-up is a gift, paid for by the jewel it hands out, and its end
        // rewards are earned here, in the same step, so a restart can neither repeat nor
        // lose them.
        enableButtons(false);
        removeChildByTag(kArrowTag);
        setControll(false);
        audio.playEffect("System_Alert.wav");
        controller->showAlert(alertCallback(&CharacterLayer::tutorialEnd), nullptr, this,
                              LocalizedString("PARTY_LEVELUP", ""), alertTypeOk);
        button->levelUp();
        GameModel::addPPValue("Jewel", kTutorialJewels);
        GameModel::addPPValue("Gold", kTutorialGold);
    } else {
        setControll(false);
        if (GameModel::getPPValue("Jewel") < button->getPrice()) {
            audio.playEffect("System_Cancel.wav");
            controller->showAlert(alertCallback(&CharacterLayer::alertCallBack), nullptr, this,
                                  LocalizedString("PARTY_LEVELUP_SHORT_JEWEL", ""), alertTypeOk);
            return;
        }
        audio.playEffect("System_Alert.wav");
        controller->showAlert(alertCallback(&CharacterLayer::alertCallBack), nullptr, this,
                              LocalizedString("PARTY_LEVELUP", ""), alertTypeOk);
        GameModel::addPPValue("Jewel", -button->getPrice());
        button->levelUp();
    }
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->stateUpdate();
}

void CharacterLayer::tutorialEnd() {
    GameController::sharedInstance()->showAlert(alertCallback(&CharacterLayer::alertCallBack),
                                                nullptr, this, LocalizedString("TUTORIAL_END", ""),
                                                alertTypeOk);
}

void CharacterLayer::setControll(bool enabled) {
    if (engine::Menu* list = menu())
        list->setTouchEnabled(enabled);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->setBtnEnebled(enabled);
}

void CharacterLayer::alertCallBack() {
    setControll(true);
}

engine::Menu* CharacterLayer::menu() {
    return dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag));
}

void CharacterLayer::enableButtons(bool onlyFirst) {
    engine::Menu* list = menu();
    if (!list)
        return;
    for (engine::Node* child : list->getChildren())
        if (auto* button = dynamic_cast<PartyBtn*>(child))
            button->setEnabled(!onlyFirst || button->getAbilityType() == kTutorialCompanion);
}
