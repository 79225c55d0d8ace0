/*
 * Shows a picture chosen by language for half a second, then starts up the game data and moves on
 * to the menu. scene wraps the layer, init adds the picture, and the end of the enter transition
 * starts the timed sequence that calls nextScene.
 */
#include "shell/SplashScene.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "menu/MenuScene.h"
#include "shell/GameController.h"

engine::Scene* SplashScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (SplashScene* layer = SplashScene::create())
        scene->addChild(layer);
    return scene;
}

SplashScene* SplashScene::create() {
    auto* layer = new SplashScene();
    return engine::finishCreate(layer, layer->init());
}

bool SplashScene::init() {
    if (!engine::Layer::init())
        return false;
    const char* picture = engine::Device::isJapanese() ? "Splash_ja.png" : "Splash_en.png";
    // A picture that cannot be created does not fail init, so start-up still goes on to the menu.
    if (engine::Sprite* splash = engine::Sprite::create(picture)) {
        engine::Size window = engine::Director::instance().getWinSize();
        splash->setPosition(window.width / 2, window.height / 2);
        addChild(splash, 1, kPictureTag);
    }
    return true;
}

void SplashScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowTime),
                                       engine::CallFunc::create(this, &SplashScene::nextScene)));
}

void SplashScene::nextScene() {
    // initData runs before MenuScene::scene(), so the menu is built after the data start-up call.
    GameController::sharedInstance()->initData();
    engine::Director::instance().replaceScene(MenuScene::scene());
}
