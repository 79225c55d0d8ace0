#include "shell/GameController.h"

#include "data/GameModel.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "kit/ZelkAdLauncher.h"
#include "kit/ZelkInAppPurchaseReciever.h"
#include "menu/JewelPack.h"
#include "shell/LocalizedString.h"

namespace {

GameController* sharedGameController = nullptr;

constexpr int kAlertZOrder = 999;

constexpr const char* kMusic[] = {"BGM_Battle.mp3", "BGM_Boss_0.mp3", "BGM_Boss_1.mp3",
                                  "BGM_Clear.mp3",  "BGM_Fever.mp3",  "BGM_Start.mp3"};

constexpr const char* kEffects[] = {
    "Slot_Align.wav",         "Slot_Gold.wav",          "Slot_Recover.wav",
    "Slot_Start.wav",         "Slot_Stop.wav",          "System_AdventEnemy.wav",
    "System_Alert.wav",       "System_BtnPush.wav",     "System_Cancel.wav",
    "System_Damage.wav",      "System_Dead.wav",        "System_GameStart.wav",
    "System_Recover.wav",     "System_StageClear.wav",  "Effect_Blast_0.wav",
    "Effect_Blast_1.wav",     "Effect_Blast_2.wav",     "Effect_Dark_0.wav",
    "Effect_Dark_1.wav",      "Effect_Dark_2.wav",      "Effect_Dark_3.wav",
    "Effect_Dark_4.wav",      "Effect_Fenix_0.wav",     "Effect_Fire_0.wav",
    "Effect_Fire_1.wav",      "Effect_Fire_2.wav",      "Effect_Ice_0.wav",
    "Effect_Ice_1.wav",       "Effect_Ice_2.wav",       "Effect_Lightning_0.wav",
    "Effect_Lightning_1.wav", "Effect_Lightning_2.wav", "Effect_Slash_0.wav",
    "Effect_Water_0.wav",     "Effect_Water_1.wav",     "Effect_Water_2.wav",
    "Effect_Wind_0.wav",      "Effect_Wind_1.wav",      "Effect_Wind_2.wav"};

// The monsters' sheets are one per area, loaded by the battle (Enemy, MainScene).
constexpr const char* kSheets[] = {"Player.plist", "Character.plist", "SlotMark.plist"};

}  // namespace

GameController* GameController::sharedInstance() {
    if (!sharedGameController) {
        // Keeps the creating reference: the controller lives until the process ends.
        sharedGameController = new GameController();
        sharedGameController->init();
    }
    return sharedGameController;
}

bool GameController::init() {
    // Before the first platform call, so the platform side can answer from then on.
    ZelkAdLauncher::registerNatives();
    ZelkInAppPurchaseReciever::registerNatives();
    JewelPack::settlePurchases();
    return true;
}

PurchaseLayer* GameController::getPurchaseLayer() {
    return purchaseLayer_;
}

void GameController::setPurchaseLayer(PurchaseLayer* layer) {
    purchaseLayer_ = layer;
}

void GameController::setAppBGTime() {
    GameModel::setPPValue("AppBGTime", engine::Clock::now());
}

engine::Node* GameController::getRunningScene() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->getChildren().empty())
        return nullptr;
    return scene->getChildren().back();
}

void GameController::showAlert(AlertCallback okCallback, AlertCallback cancelCallback,
                               engine::Layer* parent, const std::string& text, alertType type) {
    if (!parent)
        return;
    ZelkAlertView* alert = ZelkAlertView::create(okCallback, cancelCallback, parent, text, type);
    if (!alert)
        return;
    engine::Size window = engine::Director::instance().getWinSize();
    // The parent may have moved (a page sliding in): centre on the window, not on the parent.
    alert->setPosition(
        parent->convertToNodeSpace(engine::Point(window.width / 2, window.height / 2)));
    parent->addChild(alert, kAlertZOrder);
    alert->show();
}

void GameController::showSaveFailedAlert(engine::Layer* parent, const std::string& what,
                                         AlertCallback okCallback) {
    engine::log("GameController: %s could not be saved", what.c_str());
    engine::AudioEngine::instance().playEffect("System_Cancel.wav");
    showAlert(okCallback, nullptr, parent, LocalizedString("ALERT_SAVE_FAILED", ""), alertTypeOk);
}

void GameController::initData() {
    // The launch has checked the file and stored the master data; this is the same step for
    // a start that comes here first, and costs one empty transaction otherwise.
    GameModel::importMasterData();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.setBackgroundMusicVolume(static_cast<float>(GameModel::getPPValue("BGM")));
    audio.setEffectsVolume(static_cast<float>(GameModel::getPPValue("SE")));
    requestAddUser();
    for (const char* music : kMusic)
        audio.preloadBackgroundMusic(music);
    for (const char* effect : kEffects)
        audio.preloadEffect(effect);
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
}
