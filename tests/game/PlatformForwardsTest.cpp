/*
 * Checks two services of the game controller that end at the platform bridge: asking whether
 * another app is installed, and sharing a picture of the running scene. The first group swaps in a
 * desktop transport with a known list of packages and stores app rows for the lookup to read. The
 * second launches a test application, changes what the scene draws between two shares, and
 * compares the picture files and the last logged call.
 */
#include <fstream>
#include <iterator>
#include <memory>

#include "FreshDataDirTest.h"
#include "GameShellTest.h"
#include "data/AppToApp.h"
#include "data/AppToAppManager.h"
#include "engine/base/String.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "kit/ZelkSocialLauncher.h"
#include "shell/GameController.h"
#include "support/TestApplication.h"

namespace {

// The desktop side answers isInstalled from a list of package names.
class PlatformForwards : public FreshDataDirTest {
  protected:
    void SetUp() override {
        FreshDataDirTest::SetUp();
        // The bridge is one shared instance, so its transport is kept here and put back in
        // TearDown; otherwise later tests would run against this package list.
        saved_ = engine::PlatformBridge::instance().getTransport();
        engine::DesktopPlatformConfig config;
        config.installedPackages = {"game.installed"};
        engine::PlatformBridge::instance().setTransport(
            std::make_shared<engine::DesktopPlatform>(config));
    }
    void TearDown() override {
        engine::PlatformBridge::instance().setTransport(saved_);
        FreshDataDirTest::TearDown();
    }
    void addApp(const char* name, const char* package) {
        AppToApp* app = AppToApp::create();
        app->setName(engine::String::create(name));
        app->setPacakgeName(engine::String::create(package));
        // Saves a new row on each call, so the same name can be stored twice with different
        // packages.
        AppToAppManager::create()->save(app);
    }
    std::shared_ptr<engine::PlatformTransport> saved_;
};

TEST_F(PlatformForwards, IsInsalledAsksForThePackageOfTheLastRowOfThatName) {
    GameController* game = GameController::sharedInstance();
    // A name without a row counts as not installed.
    EXPECT_FALSE(game->isInsalled("Nobody"));
    addApp("Puzzle", "game.other");
    addApp("Puzzle", "game.installed");
    addApp("Racer", "game.other");
    // Puzzle has two rows, and only the later one names the installed package. Taking the first
    // row would give false here.
    EXPECT_TRUE(game->isInsalled("Puzzle"));
    EXPECT_FALSE(game->isInsalled("Racer"));
}

// A file that cannot be opened gives an empty string, so the size check after the first share also
// proves that the picture was written.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using ShareScreenshot = GameShellTest;

TEST_F(ShareScreenshot, EachShareLeavesAFreshJpegOfTheRunningScene) {
    TestApplication application;
    launch(application);
    application.scene->addChild(engine::LayerColor::create(engine::Color4B{200, 0, 0, 255}));
    GameController::sharedInstance()->postTweet("Cleared!", "https://k.invalid/");
    std::filesystem::path shot = dataDir() / ZelkSocialLauncher::kScreenshotFile;
    std::string first = fileBytes(shot);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG";

    // Covers the red layer with a blue one, so the second picture has to differ from the first.
    application.scene->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 200, 255}));
    GameController::sharedInstance()->postSNS("Join me", "https://k.invalid/");
    EXPECT_NE(fileBytes(shot), first) << "replaced by the second share";
    const std::vector<engine::PlatformCall>& calls =
        engine::PlatformBridge::instance().getCallLog();
    ASSERT_GE(calls.size(), 2u);
    // The path is the fourth argument of the share call, which must still be the last one logged.
    // std::get throws if that argument is not a string.
    EXPECT_EQ(std::get<std::string>(calls.back().arguments[3]), shot.string());
}

}  // namespace
