#include "MenuScene.h"

#include "GameController.h"
#include "GameModel.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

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

bool MenuScene::init() {
    if (!engine::Layer::init())
        return false;
    layerState_ = layerStateArea;
    touchCnt_ = 0;
    GameController::sharedInstance()->trackPageView("MenuScene");
    const char* banner = engine::Device::isJapanese() ? "Banner.png" : "Banner_En.png";
    if (engine::Sprite* sprite = engine::Sprite::create(banner)) {
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition(0, 0);
        addChild(sprite, kBannerZOrder, kBannerTag);
    }
    return true;
}

void MenuScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    engine::AudioEngine::instance().playBackgroundMusic("BGM_Start.mp3", true);
    stateCheck();
}

void MenuScene::onExit() {
    engine::Layer::onExit();
    engine::AudioEngine::instance().stopBackgroundMusic();
}

void MenuScene::stateCheck() {
    if (!GameModel::getAreaDataUnlockFlag(0))
        GameModel::setAreaDataUnlockFlag(0, true);
}
