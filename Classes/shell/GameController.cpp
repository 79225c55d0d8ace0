/*
 * Creates the one shared controller on first use and holds the pointer to the open jewel shop.
 * That first access also does start-up work: it registers the platform call-backs and then settles
 * purchases, so the moment of the first call matters. The top layer is looked up afresh through
 * the director on each request.
 */
#include "shell/GameController.h"

#include "data/GameModel.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "kit/Alerts.h"
#include "kit/ZelkAdLauncher.h"
#include "kit/ZelkInAppPurchaseReciever.h"
#include "menu/JewelPack.h"
#include "shell/LocalizedString.h"

namespace {

GameController* sharedGameController = nullptr;

}  // namespace

GameController* GameController::sharedInstance() {
    if (!sharedGameController) {
        // Keeps the creating reference: the controller lives until the process ends.
        sharedGameController = new GameController();
        // The pointer is already set here, so code that init() runs can call sharedInstance() and
        // get this object instead of making a second one.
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
    GameModel::setPPValue(PlayerKeys::kAppBackgroundTime, engine::Clock::now());
}

engine::Node* GameController::getRunningScene() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The empty list has to be caught first, because back() needs at least one child.
    if (!scene || scene->getChildren().empty())
        return nullptr;
    return scene->getChildren().back();
}

void GameController::showSaveFailedAlert(engine::Layer* parent, const std::string& what,
                                         AlertCallback okCallback) {
    engine::log("GameController: %s could not be saved", what.c_str());
    engine::AudioEngine::instance().playEffect("System_Cancel.wav");
    // The null stands for the cancel call-back, as this alert is of the OK type.
    Alerts::show(okCallback, nullptr, parent, LocalizedString("ALERT_SAVE_FAILED", ""),
                 alertTypeOk);
}
