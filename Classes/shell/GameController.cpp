#include "GameController.h"

#include "GameModel.h"
#include "engine/core/Clock.h"

namespace {
GameController* sharedGameController = nullptr;
}

GameController* GameController::sharedInstance() {
    if (!sharedGameController) {
        // Keeps the creating reference: the controller lives until the process ends.
        sharedGameController = new GameController();
        sharedGameController->init();
    }
    return sharedGameController;
}

bool GameController::init() {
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
