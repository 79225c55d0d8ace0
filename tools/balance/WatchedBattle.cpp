/*
 * Puts a watched battle into a scene, finds the running one again, and records each watched event
 * before the base class handles it.
 */
#include "WatchedBattle.h"

#include "engine/scene/Scene.h"
#include "shell/GameController.h"

engine::Scene* WatchedBattle::scene(int area, int stage) {
    engine::Scene* scene = engine::Scene::create();
    auto* battle = new WatchedBattle();
    // Without a layer from `finishCreate` the scene is returned empty.
    if (WatchedBattle* layer = engine::finishCreate(battle, battle->init(area, stage)))
        scene->addChild(layer);
    return scene;
}

// Null while the running scene is not a watched battle.
WatchedBattle* WatchedBattle::running() {
    return dynamic_cast<WatchedBattle*>(GameController::sharedInstance()->getRunningScene());
}

void WatchedBattle::sevenFever(engine::Node* node, engine::Ref* lines) {
    ++fevers_;
    MainScene::sevenFever(node, lines);
}

void WatchedBattle::gameClear() {
    cleared_ = true;
    MainScene::gameClear();
}

void WatchedBattle::gameOver() {
    ++defeats_;
    MainScene::gameOver();
}
