/*
 * Launches the real AppDelegate and checks which layer ends up on top on each platform, and what
 * the app does when it goes to the background and returns. The platform is set before launch,
 * since it decides between splash and menu. The tests then compare the top layer's type, as
 * reported by GameController, and read the stored values through GameModel.
 */
#include <filesystem>
#include <typeinfo>

#include "GameShellTest.h"
#include "data/GameModel.h"
#include "engine/core/Director.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "menu/MenuScene.h"
#include "shell/AppDelegate.h"
#include "shell/GameController.h"
#include "shell/SplashScene.h"

namespace {

class AppShellTest : public GameShellTest {
  protected:
    engine::Node* topLayer() { return GameController::sharedInstance()->getRunningScene(); }
    // Compares the exact dynamic type, so a subclass does not match. With no layer on top the
    // answer is false.
    bool topIs(const std::type_info& type) {
        engine::Node* top = topLayer();
        return top && typeid(*top) == type;
    }
    AppDelegate app;
};

}  // namespace

TEST_F(AppShellTest, AndroidShowsTheSplashForHalfASecondThenTheMenu) {
    engine::Device::setPlatform(engine::Platform::Android);
    launch(app);
    EXPECT_TRUE(topIs(typeid(SplashScene)));
    // The store is checked at launch, so that one that cannot be written stops the start
    // before any screen; the rest of the data start-up waits for the splash.
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "new.db"));
    // The two waits straddle the half second: 0.45 s is still the splash, 0.55 s in total is the
    // menu.
    runSeconds(0.45);
    EXPECT_TRUE(topIs(typeid(SplashScene)));
    runSeconds(0.1);
    EXPECT_TRUE(topIs(typeid(MenuScene)));
    EXPECT_EQ(GameModel::getPPValue("Heart"), 5);
    EXPECT_TRUE(GameModel::getAreaDataUnlockFlag(0)) << "the first start opens area 0";
}

TEST_F(AppShellTest, IosStartsOnTheMenu) {
    engine::Device::setPlatform(engine::Platform::IPhone);
    launch(app);
    EXPECT_TRUE(topIs(typeid(MenuScene)));
    EXPECT_EQ(GameModel::getPPValue("Heart"), 5);
}

TEST_F(AppShellTest, SplashPictureFollowsTheLanguage) {
    // "fr" stands for a language without a picture of its own, which falls back to the English
    // one.
    for (const char* language : {"ja", "en", "fr"}) {
        engine::Device::setLanguage(language);
        SplashScene* splash = SplashScene::create();
        auto* picture =
            dynamic_cast<engine::Sprite*>(splash->getChildByTag(SplashScene::kPictureTag));
        ASSERT_NE(picture, nullptr);
        const char* expected = std::string(language) == "ja" ? "Splash_ja.png" : "Splash_en.png";
        // Compares texture pointers, which relies on the cache handing out the same texture for
        // the same file name.
        EXPECT_EQ(picture->getTexture(), engine::TextureCache::instance().addImage(expected))
            << language;
    }
}

TEST_F(AppShellTest, BackgroundStampsTheTimeAndForegroundRechecksOnlyTheMenu) {
    engine::Device::setPlatform(engine::Platform::IPhone);
    launch(app);
    backend().enterBackground();
    EXPECT_EQ(GameModel::getPPValue("AppBGTime"), 1'767'000'000);
    EXPECT_FALSE(engine::Director::instance().isAnimating());

    // Locks the area by hand, so only a recheck on the way back to the foreground can open it
    // again.
    GameModel::setAreaDataUnlockFlag(0, false);
    backend().enterForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_TRUE(GameModel::getAreaDataUnlockFlag(0)) << "the menu on top runs stateCheck";

    // A plain layer takes the menu's place, and the short run lets the scene change take effect
    // before the app goes to the background.
    engine::Scene* battle = engine::Scene::create();
    battle->addChild(engine::Layer::create());
    engine::Director::instance().replaceScene(battle);
    runSeconds(0.1);
    GameModel::setAreaDataUnlockFlag(0, false);
    backend().enterBackground();
    backend().enterForeground();
    EXPECT_FALSE(GameModel::getAreaDataUnlockFlag(0)) << "another layer on top is left alone";
}

TEST_F(AppShellTest, ControllerIsOneObjectAndFindsTheTopLayer) {
    GameController* controller = GameController::sharedInstance();
    EXPECT_EQ(GameController::sharedInstance(), controller);
    EXPECT_EQ(controller->getPurchaseLayer(), nullptr);
    // Before the launch there is no top layer, and asking for it yields null.
    EXPECT_EQ(controller->getRunningScene(), nullptr);
    engine::Device::setPlatform(engine::Platform::IPhone);
    launch(app);
    EXPECT_TRUE(topIs(typeid(MenuScene)));
}
