#include "shell/AppDelegate.h"

#include <typeinfo>

#include "data/GameModel.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GlyphFallback.h"
#include "kit/DatabaseConnections.h"
#include "menu/MenuScene.h"
#include "shell/GameController.h"
#include "shell/SplashScene.h"

AppDelegate::~AppDelegate() {
    DatabaseConnections::closeAll();
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setContentScaleFactor(kContentScale);
    director.setDesignResolutionSize(kDesignWidth, kDesignHeight);
    engine::FileUtils::instance().setSearchPaths({"HD"});
    // Server names, messages and typed text may hold characters the bitmap fonts lack; they
    // are drawn from the face those fonts were made from, in their outline colour.
    engine::GlyphFallback::instance().configure(kFallbackFont, kFontOutline);
    // Made now so the platform side's callbacks have somewhere to go from the first frame.
    GameController::sharedInstance();
    if (!GameModel::checkDatabase()) {
        refusedToStart_ = true;
        return false;
    }

    engine::Platform platform = engine::Device::getPlatform();
    if (platform == engine::Platform::IPhone || platform == engine::Platform::IPad) {
        GameController::sharedInstance()->initData();
        director.runWithScene(MenuScene::scene());
    } else {
        director.runWithScene(SplashScene::scene());
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    GameController::sharedInstance()->setAppBGTime();
    engine::Director::instance().stopAnimation();
    engine::AudioEngine::instance().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::AudioEngine::instance().resumeBackgroundMusic();
    // Only the menu itself recounts; a battle, or a page derived from the menu, is left alone.
    engine::Node* top = GameController::sharedInstance()->getRunningScene();
    if (top && typeid(*top) == typeid(MenuScene))
        static_cast<MenuScene*>(top)->stateCheck();
}
