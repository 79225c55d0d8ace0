/*
 * Runs the menu between battles. The lasting pieces (backdrop, banner, status box, waiting ring
 * and tabs) are built once in init, while swithLayer replaces the single content page held under
 * kPageTag. When the entering transition ends, a first page is chosen and stateCheck either
 * unlocks the first stage or sends the server requests and schedules a refresh of the box.
 * Children are found again by tag instead of through stored pointers, so callers must expect null.
 * A battle takes two separate steps: gameStart spends the heart and locks the tabs, startBattle
 * swaps the scene.
 */
#include "menu/MenuScene.h"

#include "battle/MainScene.h"
#include "data/GameModel.h"
#include "data/TutorialProgress.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/ResourceDelivery.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "kit/PlatformServices.h"
#include "menu/AreaLayer.h"
#include "menu/CharacterLayer.h"
#include "menu/PlayerStateBox.h"
#include "menu/PurchaseLayer.h"
#include "menu/SettingLayer.h"
#include "menu/SettingOtherLayer.h"
#include "menu/SettingScoreLayer.h"
#include "menu/SettingSoundLayer.h"
#include "menu/SettingTeasureLayer.h"
#include "menu/SlotLayer.h"
#include "menu/StageLayer.h"
#include "menu/TabBtn.h"
#include "menu/WaitingIndicator.h"
#include "service/ServerClient.h"
#include "shell/GameController.h"

namespace {

// Pages go in at kPageZOrder, 3, so they are drawn over the banner, status box and tabs at 2, and
// the waiting ring at 10 stays above them.
constexpr int kBackdropZOrder = 0;
constexpr int kWaitingZOrder = 10;
constexpr int kStateBoxZOrder = 2;
constexpr int kTabMenuZOrder = 2;
constexpr int kTabZOrder = 2;
constexpr float kTabY = 50;
constexpr float kStateUpdateDelay = 0.01f;
// The in-page advertisement fits only the tall phone window, above the tabs.
constexpr float kAdWindowHeight = 568;
constexpr float kAdHeight = 110;

// pressBtn indexes this table with a tab's tabBtnIndex, so the order here must follow that enum;
// index 2 opens the character page.
constexpr layerState kTabPages[TabBtn::kTabCount] = {
    layerStateArea, layerStateSlot, layerStateCharacter, layerStatePurchase, layerStateSetting};

}  // namespace

engine::Scene* MenuScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MenuScene* layer = MenuScene::create())
        scene->addChild(layer);
    return scene;
}

MenuScene* MenuScene::create() {
    auto* layer = new MenuScene();
    return engine::finishCreate(layer, layer->init());
}

MenuScene* MenuScene::running() {
    return dynamic_cast<MenuScene*>(GameController::sharedInstance()->getRunningScene());
}

bool MenuScene::init() {
    if (!engine::Layer::init())
        return false;
    layerState_ = layerStateArea;
    touchCnt_ = 0;
    PlatformServices::trackPageView("MenuScene");
    engine::Size window = engine::Director::instance().getWinSize();

    // Behind every page, so a short list or a settings page is not left on black.
    if (engine::Sprite* backdrop = engine::Sprite::create("Bg_Menu.png")) {
        backdrop->setAnchorPoint(engine::Point(0, 0));
        backdrop->setPosition(0, 0);
        addChild(backdrop, kBackdropZOrder, kBackdropTag);
    }
    const char* banner = engine::Device::isJapanese() ? "Banner.png" : "Banner_En.png";
    // A picture that cannot be created costs only its own piece: init carries on without it and
    // still succeeds.
    if (engine::Sprite* sprite = engine::Sprite::create(banner)) {
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition(0, 0);
        addChild(sprite, kBannerZOrder, kBannerTag);
    }
    if (PlayerStateBox* box = PlayerStateBox::create()) {
        // Half the box's height below the window's top edge: a box 100 high in a window of 568
        // gets y 518.
        box->setPosition(window.width / 2, window.height - box->getContentSize().height / 2);
        addChild(box, kStateBoxZOrder, kStateBoxTag);
    }
    // Over the pages, in the middle of where they show.
    if (WaitingIndicator* waiting = WaitingIndicator::create()) {
        waiting->setPosition(window.width / 2, window.height * 0.55f);
        addChild(waiting, kWaitingZOrder, kWaitingTag);
    }
    engine::Menu* tabs = engine::Menu::create();
    tabs->setPosition(0, 0);
    addChild(tabs, kTabMenuZOrder, kTabMenuTag);
    for (int index = 0; index < TabBtn::kTabCount; ++index) {
        TabBtn* tab = TabBtn::create(this, engine::menuHandler(&MenuScene::pressBtn),
                                     static_cast<tabBtnIndex>(index));
        // The position comes from the index and not from a running sum, so a tab that could not be
        // created leaves its own gap and the others stay in place. With tabs 64 wide, index 3
        // lands at x 192.
        if (!tab)
            continue;
        tab->setPosition(index * tab->getContentSize().width, kTabY);
        tabs->addChild(tab, kTabZOrder, kTabTag);
    }
    return true;
}

void MenuScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    engine::AudioEngine::instance().playBackgroundMusic("BGM_Start.mp3", true);
    // A first start opens on the area list alone: the slot page would ask for its
    // interstitial over the welcome before it is replaced. Until stage 1-1 is cleared every
    // visit opens there, where the tutorial leads on.
    if (isFirstStageUnlocked())
        swithLayer(TutorialProgress::load().firstStageCleared ? layerStateSlot : layerStateArea, 0);
    // Must follow the check above. With the first stage still locked that check opened no page,
    // and stateCheck unlocks the stage and opens the area list itself; calling it first would make
    // the check succeed and build a second page.
    stateCheck();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
}

void MenuScene::onExit() {
    engine::Layer::onExit();
    engine::AudioEngine::instance().stopBackgroundMusic();
}

void MenuScene::stateCheck() {
    if (!isFirstStageUnlocked()) {
        GameModel::unlockFirstStage();
        swithLayer(layerStateArea, 0);
        // The first start ends here, without the server requests or the delayed refresh.
        return;
    }
    ServerClient::instance()->requestAppToApp();
    ServerClient::instance()->requestPushPresentCheck();
    ServerClient::instance()->retryClaims();
    // The box is rebuilt by an action 0.01 seconds later, so stateCheck has returned before
    // refresh runs.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStateUpdateDelay),
                                       engine::CallFunc::create(this, &MenuScene::stateUpdate)));
}

bool MenuScene::isFirstStageUnlocked() {
    return GameModel::getAreaDataUnlockFlag(0) && GameModel::getStageDataUnlockFlag(0, 0);
}

void MenuScene::stateUpdate() {
    if (PlayerStateBox* box = stateBox())
        box->refresh();
}

void MenuScene::showGift(int64_t gold, int64_t jewels) {
    if (PlayerStateBox* box = stateBox())
        box->setGift(gold, jewels);
}

// Removes the old page before creating the new one, so two pages never stand under kPageTag.
// layerState_ is set first and already names the new page while that page is being created. If
// createPage returns null, the state still changes and the page area stays empty. Asking for the
// state already shown builds its page afresh. The argument is used by the stage page alone.
void MenuScene::swithLayer(layerState state, int argument) {
    removeChildByTag(kPageTag);
    layerState_ = state;
    if (engine::Node* page = createPage(state, argument))
        addChild(page, kPageZOrder, kPageTag);
    // Every switch first asks for height 0, then for the real height only if window and page allow
    // it. In a window 568 high the slot page leads to calls with 0 and 110, the area page to the
    // call with 0 alone.
    PlatformServices::showInPageAd(0, 1);
    if (engine::Director::instance().getWinSize().height == kAdWindowHeight && showsInPageAd(state))
        PlatformServices::showInPageAd(kAdHeight, 0);
}

bool MenuScene::showsInPageAd(layerState state) {
    // There is no default case, so a compiler that warns about switches can point out a new
    // layerState nobody has sorted in here. Values outside the enum fall through to false.
    switch (state) {
        case layerStateCharacter:
        case layerStateSlot:
        case layerStateSetting:
        case layerStateSound:
        case layerStateScore:
        case layerStateOther:
            return true;
        case layerStateArea:
        case layerStateStage:
        case layerStatePurchase:
        case layerStateTreasure:
            break;
    }
    return false;
}

engine::Node* MenuScene::createPage(layerState state, int argument) {
    switch (state) {
        case layerStateArea:
            return AreaLayer::create();
        case layerStateStage:
            return StageLayer::create(argument);
        case layerStateCharacter:
            return CharacterLayer::create();
        case layerStateSlot:
            return SlotLayer::create();
        case layerStateSetting:
            return SettingLayer::create();
        case layerStateSound:
            return SettingSoundLayer::create();
        case layerStateScore:
            return SettingScoreLayer::create();
        case layerStateOther:
            return SettingOtherLayer::create();
        case layerStatePurchase:
            return PurchaseLayer::create();
        case layerStateTreasure:
            return SettingTeasureLayer::create();
    }
    // Reached only by a value that matches no enumerator, such as a cast integer; swithLayer then
    // adds no page.
    engine::log("MenuScene: no page %d", static_cast<int>(state));
    return nullptr;
}

bool MenuScene::gameStart() {
    if (gameStarting_)
        return false;
    PlayerStateBox* box = stateBox();
    if (!box)
        return false;
    // Recount before reading the stored number, so that a heart recovered since the last count can
    // still pay for this start.
    box->heartNumCal();
    if (GameModel::getPPValue(PlayerKeys::kHeart) == 0)
        return false;
    engine::AudioEngine::instance().playEffect("System_GameStart.wav");
    // The box has the final word: if it cannot spend the heart, the flag stays unset and the tabs
    // remain usable.
    if (!box->consumHeart())
        return false;
    // Nothing in this class sets the flag back; a newly created menu begins with false. From here
    // on a second gameStart returns false before it can spend another heart.
    gameStarting_ = true;
    setBtnEnebled(false);
    return true;
}

void MenuScene::startBattle(int area, int stage) {
    // The battle's pictures and sounds may still be on their way (a browser fetches them
    // after the menu's); the waiting ring turns until they are in.
    engine::ResourceDelivery::whenComplete([area, stage] {
        // The lambda holds copies of the two numbers and no pointer to the menu, so it does not
        // depend on the menu still existing when the resources are complete.
        engine::Director::instance().replaceScene(MainScene::scene(area, stage));
    });
}

void MenuScene::setBtnEnebled(bool enabled) {
    engine::Menu* tabs = tabMenu();
    if (!tabs)
        return;
    // During a battle start a request to enable counts as disable, so a page that switches the
    // tabs back on cannot undo the lock set by gameStart.
    for (engine::Node* child : tabs->getChildren())
        if (auto* tab = dynamic_cast<TabBtn*>(child))
            tab->setEnabled(enabled && !gameStarting_);
}

void MenuScene::tutorialPartyBtnEnabled(bool enabled) {
    engine::Menu* tabs = tabMenu();
    if (!tabs)
        return;
    for (engine::Node* child : tabs->getChildren()) {
        auto* tab = dynamic_cast<TabBtn*>(child);
        if (tab && tab->getTabBtnIndex() != tabBtnIndexParty)
            tab->setEnabled(enabled && !gameStarting_);
    }
}

engine::Node* MenuScene::getModalLayer() {
    return getChildByTag(kPageTag);
}

void MenuScene::pressBtn(engine::Ref* sender) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    auto* tab = dynamic_cast<TabBtn*>(sender);
    // The click has already sounded when the press is dropped. Testing gameStarting_ here keeps
    // the page in place even if a press arrives despite the disabled tabs.
    if (!tab || gameStarting_)
        return;
    swithLayer(kTabPages[tab->getTabBtnIndex()], 0);
}

void MenuScene::backKeyPressed() {
    // The game never ends itself: the platform side shows its exit advertisement and decides.
    PlatformServices::showExitAd();
}

bool MenuScene::touchBegan(engine::Touch* touch) {
    PlayerStateBox* box = stateBox();
    // A hit also makes the hero hop, as a side effect of touchChcek. The result is false whether
    // or not the box was hit; this method just counts.
    if (!box || !box->touchChcek(touch->getLocation()))
        return false;
    if (++touchCnt_ >= kTouchesPerColor) {
        // Colours run from 0 to 5: a stored 5 becomes 6, reaches kPlayerColors and wraps to 0. The
        // new colour must be stored before stateUpdate, because the box reads it from GameModel
        // when it rebuilds the hero.
        int64_t color = GameModel::getPPValue(PlayerKeys::kPlayerColor) + 1;
        GameModel::setPPValue(PlayerKeys::kPlayerColor, color >= kPlayerColors ? 0 : color);
        stateUpdate();
        touchCnt_ = 0;
    }
    return false;
}

PlayerStateBox* MenuScene::stateBox() {
    return dynamic_cast<PlayerStateBox*>(getChildByTag(kStateBoxTag));
}

engine::Menu* MenuScene::tabMenu() {
    return dynamic_cast<engine::Menu*>(getChildByTag(kTabMenuTag));
}

nlohmann::ordered_json MenuScene::describeState() const {
    return {{"layerState", static_cast<int>(layerState_)},
            {"touchCnt", touchCnt_},
            {"gameStarting", gameStarting_}};
}
