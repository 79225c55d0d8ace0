/*
 * Carries out scene changes by handing newly built scenes to the Director, and registers itself as
 * the SceneRoutes through which other code asks for them.
 */
#include "shell/SceneRouter.h"

#include "battle/MainScene.h"
#include "engine/core/Director.h"
#include "kit/ExactType.h"
#include "menu/MenuScene.h"
#include "menu/PurchaseLayer.h"
#include "service/GameController.h"

void SceneRouter::install() {
    // The static lives until the process ends, so the registered pointer stays valid and a
    // repeated call sets the same one.
    static SceneRouter router;
    SceneRoutes::set(&router);
}

void SceneRouter::runMenu() {
    engine::Director::instance().runWithScene(MenuScene::scene());
}

void SceneRouter::showMenu() {
    engine::Director::instance().replaceScene(MenuScene::scene());
}

void SceneRouter::showBattle(int area, int stage) {
    engine::Director::instance().replaceScene(MainScene::scene(area, stage));
}

engine::Layer* SceneRouter::createJewelShop() {
    return PurchaseLayer::create();
}

MenuScene* SceneRouter::menuOnTop() {
    engine::Node* top = GameController::sharedInstance()->getRunningScene();
    // The exact type check has to come first, since static_cast verifies nothing itself.
    return isExactly<MenuScene>(top) ? static_cast<MenuScene*>(top) : nullptr;
}
