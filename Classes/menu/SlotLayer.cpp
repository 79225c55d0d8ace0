#include "SlotLayer.h"

#include "GameController.h"
#include "GameModel.h"
#include "LocalizedString.h"
#include "MenuFigures.h"
#include "MenuScene.h"
#include "SlotLevelUpBtn.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

namespace {

constexpr float kTopMargin = 70;

}  // namespace

SlotLayer* SlotLayer::create() {
    auto* layer = new SlotLayer();
    return engine::finishCreate(layer, layer->init());
}

bool SlotLayer::init() {
    if (!engine::Layer::init())
        return false;
    engine::Size window = engine::Director::instance().getWinSize();
    float height = 0;
    if (SlotLevelUpBtn* probe = SlotLevelUpBtn::create(nullptr, nullptr, slotMarkWeakAtack))
        height = probe->getContentSize().height;
    engine::Menu* list = engine::Menu::create();
    list->setPosition(0, 0);
    addChild(list, 1, kMenuTag);
    for (int i = 0; i < SlotLevelUpBtn::kLevelledMarks; ++i) {
        SlotLevelUpBtn* button = SlotLevelUpBtn::create(
            this, engine::menuHandler(&SlotLayer::pressBtn), static_cast<slotMarks>(i));
        if (!button)
            continue;
        button->setPosition(getContentSize().width / 2,
                            window.height - kTopMargin - i * height - height / 2);
        list->addChild(button, 1, kButtonTag);
    }
    return true;
}

bool SlotLayer::isTutorial() {
    return GameModel::getStageDataClearFlag(0, 0) && !GameModel::getStageDataClearFlag(0, 1) &&
           GameModel::getPPValue("WeakAtackLevel") == 0;
}

void SlotLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!isTutorial())
        return;
    setControll(false);
    GameController::sharedInstance()->showAlert(alertCallback(&SlotLayer::tutorialLevelUp), nullptr,
                                                this, LocalizedString("TUTORIAL_SLOT_LEVEL", ""),
                                                alertTypeOk);
}

void SlotLayer::tutorialLevelUp() {
    addArrow(2, engine::Director::instance().getWinSize().height - 120);
    setControll(true);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->setBtnEnebled(false);
    enableButtons(true);
}

void SlotLayer::pressBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<SlotLevelUpBtn*>(sender);
    if (!button)
        return;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    GameController* controller = GameController::sharedInstance();
    if (isTutorial()) {
        // The tutorial's first level is a gift: the gold it hands out pays exactly that price,
        // so nothing is stored but the level, and a restart can neither repeat nor lose it.
        enableButtons(false);
        removeChildByTag(kArrowTag);
        setControll(false);
        audio.playEffect("System_Alert.wav");
        controller->showAlert(alertCallback(&SlotLayer::tutorialParty), nullptr, this,
                              LocalizedString("SLOT_MARK_LEVELUP", ""), alertTypeOk);
        button->levelUp();
    } else {
        setControll(false);
        int64_t price = button->getPrice();
        if (GameModel::getPPValue("Gold") < price) {
            audio.playEffect("System_Cancel.wav");
            controller->showAlert(alertCallback(&SlotLayer::alertCallBack), nullptr, this,
                                  LocalizedString("SLOT_MARK_SHORT_GOLD", ""), alertTypeOk);
            return;
        }
        audio.playEffect("System_Alert.wav");
        controller->showAlert(alertCallback(&SlotLayer::alertCallBack), nullptr, this,
                              LocalizedString("SLOT_MARK_LEVELUP", ""), alertTypeOk);
        GameModel::addPPValue("Gold", -price);
        button->levelUp();
    }
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->stateUpdate();
}

void SlotLayer::tutorialParty() {
    addArrow(0, 110);
    setControll(true);
    if (engine::Menu* list = menu())
        list->setTouchEnabled(false);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->tutorialPartyBtnEnabled(false);
}

void SlotLayer::addArrow(int direction, float y) {
    if (engine::Sprite* arrow = MenuFigures::arrow(direction)) {
        arrow->setPosition(engine::Director::instance().getWinSize().width / 2, y);
        addChild(arrow, 1, kArrowTag);
    }
}

void SlotLayer::setControll(bool on) {
    if (engine::Menu* list = menu())
        list->setTouchEnabled(on);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->setBtnEnebled(on);
}

void SlotLayer::alertCallBack() {
    setControll(true);
}

engine::Menu* SlotLayer::menu() {
    return dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag));
}

void SlotLayer::enableButtons(bool onlyFirst) {
    engine::Menu* list = menu();
    if (!list)
        return;
    for (engine::Node* child : list->getChildren())
        if (auto* button = dynamic_cast<SlotLevelUpBtn*>(child))
            button->setEnabled(!onlyFirst || button->getSlotMarkNum() == slotMarkWeakAtack);
}
