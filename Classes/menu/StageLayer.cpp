/*
 * Shows an area's unlocked stages as a scrolling list with a back button and a title, and starts
 * the battle of the stage pressed. A press asks the running MenuScene to start the game; if it
 * agrees, the battle follows after a short delay, otherwise the player is offered a refill. The
 * page is locked through setControll while a battle is about to start or an alert is open, and
 * alertCallBack unlocks it.
 */
#include "menu/StageLayer.h"

#include "battle/Arrow.h"
#include "data/GameModel.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "kit/Alerts.h"
#include "kit/PlatformServices.h"
#include "menu/HeartRules.h"
#include "menu/MenuItemImageEx.h"
#include "menu/MenuScene.h"
#include "menu/ScaleLabelBMFont.h"
#include "menu/StageBtn.h"
#include "shell/LocalizedString.h"

namespace {

constexpr float kBottomMargin = 100;
constexpr float kTopMargin = 110;
// Seconds between the press and the change to the battle.
constexpr float kBattleDelay = 0.5f;

}  // namespace

StageLayer* StageLayer::create(int area) {
    auto* layer = new StageLayer();
    return engine::finishCreate(layer, layer->init(area));
}

bool StageLayer::init(int area) {
    if (!ScrollViewLayer::init(kBottomMargin, kTopMargin))
        return false;
    areaNum_ = area;
    engine::Array* stages = GameModel::getStageDatas(area);
    // With no stage data the list is empty, but the page still gets its back button.
    size_t unlocked = stages ? stages->count() : 0;
    std::vector<engine::Node*> buttons;
    for (size_t stage = 0; stage < unlocked; ++stage)
        if (StageBtn* button = StageBtn::create(this, engine::menuHandler(&StageLayer::pressBtn),
                                                area, static_cast<int>(stage)))
            buttons.push_back(button);
    // The first button's height stands for all rows; an empty list has no button to ask, hence the
    // 0.
    float height = buttons.empty() ? 0 : buttons.front()->getContentSize().height;
    layOutList(buttons, height);
    addBackButton();
    return true;
}

// Puts the back button in a menu of its own, found again by tag in backMenu. The title is placed
// by the button's size, so it is added only when the button could be built.
void StageLayer::addBackButton() {
    float pageHeight = getContentSize().height;
    float pageWidth = getContentSize().width;
    MenuItemImageEx* back = MenuItemImageEx::create("Box_StageBackBtn.png", this,
                                                    engine::menuHandler(&StageLayer::pressBackBtn));
    if (!back)
        return;
    back->setKeyShortcut(engine::KeyShortcut::Back);
    engine::Size size = back->getContentSize();
    back->setPosition(3 + size.width / 2, pageHeight - kTopMargin + size.height / 2);
    if (engine::LabelBMFont* caption = engine::LabelBMFont::create("< BACK", "LevelUp.fnt")) {
        caption->setScale(0.8f);
        caption->setPosition(size.width / 2, size.height / 2);
        back->addChild(caption, 1);
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(back, 1, kBackBtnTag);
    addChild(menu, 1, kBackMenuTag);

    engine::String* name = GameModel::getAreaDataName(areaNum_);
    if (ScaleLabelBMFont* title =
            ScaleLabelBMFont::create(name ? name->getCString() : "", "LevelUp.fnt", 200, 1)) {
        // Centred in the space right of the button: on a page 320 wide with a button 60 wide, x is
        // 160 + 30 = 190, midway between 60 and 320.
        title->setPosition(pageWidth / 2 + size.width / 2,
                           pageHeight - kTopMargin + 0.4f * size.height);
        addChild(title, 1, kTitleTag);
    }
}

void StageLayer::onEnter() {
    ScrollViewLayer::onEnter();
    if (!GameModel::getStageDataClearFlag(0, 0))
        tutorialFirstStage();
}

void StageLayer::tutorialFirstStage() {
    if (Arrow* arrow = Arrow::create(arrowDirectionUp)) {
        engine::Size page = getContentSize();
        arrow->setPosition(page.width / 2, 0.63f * page.height);
        addChild(arrow, 1, kArrowTag);
    }
}

void StageLayer::pressBtn(engine::Ref* sender) {
    auto* stage = dynamic_cast<StageBtn*>(sender);
    MenuScene* menu = MenuScene::running();
    // While a start is already under way further presses are dropped, so a second tap cannot ask
    // for another start.
    if (!stage || !menu || menu->isGameStarting())
        return;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    if (menu->gameStart()) {
        audio.playEffect("System_BtnPush.wav");
        setControll(false);
        // Run on the button itself, because CallFuncN passes on the node it runs on: that is how
        // gameStart learns the area and stage. The page stays locked, as the battle takes over.
        stage->runAction(
            engine::Sequence::create(engine::DelayTime::create(kBattleDelay),
                                     engine::CallFuncN::create(this, &StageLayer::gameStart)));
        return;
    }
    audio.playEffect("System_Cancel.wav");
    // Locked until the alert is answered. Cancel unlocks through alertCallBack; OK goes to
    // recoverHeart, which shows a second alert that unlocks in its turn.
    setControll(false);
    Alerts::show(alertCallback(&StageLayer::recoverHeart),
                 alertCallback(&StageLayer::alertCallBack), this,
                 LocalizedString("STAGE_SHORT_HEART", ""), alertTypeOkCancel);
}

void StageLayer::gameStart(engine::Node* node) {
    if (auto* stage = dynamic_cast<StageBtn*>(node))
        MenuScene::startBattle(stage->getAreaNum(), stage->getStageNum());
}

// Both ways out show an alert whose only button calls alertCallBack. A new branch must do the
// same, or the page stays locked.
void StageLayer::recoverHeart() {
    if (GameModel::getPPValue(PlayerKeys::kJewel) < kRefillPrice) {
        Alerts::show(alertCallback(&StageLayer::alertCallBack), nullptr, this,
                     LocalizedString("STAGE_SHORT_JEWEL", ""), alertTypeOk);
        return;
    }
    PlatformServices::trackEvent("useJewel", "recoverHeart", "recoverHeart");
    engine::AudioEngine::instance().playEffect("System_Alert.wav");
    Alerts::show(alertCallback(&StageLayer::alertCallBack), nullptr, this,
                 LocalizedString("STAGE_RECOVER_HEART", ""), alertTypeOk);
    HeartRules::refill();
    GameModel::addPPValue(PlayerKeys::kJewel, -kRefillPrice);
    // Comes last, so the menu updates with the refilled hearts and the reduced jewels already in
    // place.
    if (MenuScene* menu = MenuScene::running())
        menu->stateUpdate();
}

void StageLayer::pressBackBtn(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    if (MenuScene* menu = MenuScene::running())
        menu->swithLayer(layerStateArea, 0);
}

void StageLayer::alertCallBack() {
    setControll(true);
}

// The back button's menu is this page's own addition and has to be switched along with the list;
// otherwise the player could leave during the delay before a battle.
void StageLayer::setControll(bool enabled) {
    ScrollViewLayer::setControll(enabled);
    if (engine::Menu* menu = backMenu())
        menu->setEnabled(enabled);
}

engine::Menu* StageLayer::backMenu() {
    return dynamic_cast<engine::Menu*>(getChildByTag(kBackMenuTag));
}

nlohmann::ordered_json StageLayer::describeState() const {
    return {{"areaNum", areaNum_}};
}
