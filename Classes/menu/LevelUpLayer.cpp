/*
 * Gives pages that sell levels their button column, their locking and their alerts. A refused
 * payment or a finished level-up locks the page and shows an alert whose OK runs alertCallBack,
 * which unlocks it. The tutorial steps and the failed save lock it too but run the caller's
 * callback instead, so that callback has to see to the unlocking.
 */
#include "menu/LevelUpLayer.h"

#include "battle/Arrow.h"
#include "data/GameModel.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "kit/Alerts.h"
#include "menu/MenuScene.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

constexpr float kTopMargin = 70;

}  // namespace

void LevelUpLayer::setControll(bool on) {
    if (engine::Menu* list = menu())
        list->setTouchEnabled(on);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->setBtnEnebled(on);
}

void LevelUpLayer::alertCallBack() {
    setControll(true);
}

// Creates the menu on first use, so pages can add buttons or lock themselves in any order.
engine::Menu* LevelUpLayer::menu() {
    auto* list = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag));
    if (!list) {
        list = engine::Menu::create();
        list->setPosition(0, 0);
        addChild(list, 1, kMenuTag);
    }
    return list;
}

void LevelUpLayer::addButton(engine::MenuItem* button, int row, float rowHeight) {
    // In a window 480 high with rows of 80, the column starts at 410, row 0 is centred at 370 and
    // row 1 at 290.
    float top = engine::Director::instance().getWinSize().height - kTopMargin;
    button->setPosition(getContentSize().width / 2, top - row * rowHeight - rowHeight / 2);
    menu()->addChild(button, 1, kButtonTag);
}

// An empty `keep` enables everything. This switch is separate from setControll, which stops
// touches for the whole menu and leaves each button's own state alone.
void LevelUpLayer::enableButtons(const std::function<bool(engine::MenuItem*)>& keep) {
    for (engine::Node* child : menu()->getChildren())
        if (auto* button = dynamic_cast<engine::MenuItem*>(child))
            button->setEnabled(!keep || keep(button));
}

void LevelUpLayer::addArrow(arrowDirection direction, engine::Point at) {
    if (Arrow* arrow = Arrow::create(direction)) {
        arrow->setPosition(at);
        addChild(arrow, 1, kArrowTag);
    }
}

void LevelUpLayer::tutorialStep(const char* textKey, AlertCallback next) {
    enableButtons(nullptr);
    removeChildByTag(kArrowTag);
    setControll(false);
    engine::AudioEngine::instance().playEffect("System_Alert.wav");
    Alerts::show(next, nullptr, this, LocalizedString(textKey, ""), alertTypeOk);
}

bool LevelUpLayer::canPay(PlayerKey key, int64_t price, const char* shortKey) {
    // A balance equal to the price is enough. Nothing is deducted here; on false the caller should
    // just return, as the alert unlocks the page.
    if (GameModel::getPPValue(key) >= price)
        return true;
    setControll(false);
    engine::AudioEngine::instance().playEffect("System_Cancel.wav");
    Alerts::show(alertCallback(&LevelUpLayer::alertCallBack), nullptr, this,
                 LocalizedString(shortKey, ""), alertTypeOk);
    return false;
}

void LevelUpLayer::announceLevelUp(const char* doneKey) {
    setControll(false);
    engine::AudioEngine::instance().playEffect("System_Alert.wav");
    Alerts::show(alertCallback(&LevelUpLayer::alertCallBack), nullptr, this,
                 LocalizedString(doneKey, ""), alertTypeOk);
}

void LevelUpLayer::levelUpNotStored(AlertCallback next) {
    removeChildByTag(kArrowTag);
    setControll(false);
    GameController::sharedInstance()->showSaveFailedAlert(this, "a level-up", next);
}
