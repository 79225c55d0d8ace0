/*
 * Turns the game's configuration into settings for the desktop platform and installs that platform
 * behind the bridge. fromGameConfig takes the store and the installed apps from the configuration,
 * the URL switch and the quit action from its caller, and sends the platform's screens to
 * DesktopNotice. install wraps the result in a transport.
 */
#include "DesktopPlatformSetup.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "kit/GameConfig.h"
#include "shell/DesktopNotice.h"

namespace {

// Only a configuration that asks for the sandbox by name gets it: a desktop sells nothing.
std::string storeKind(GameConfig& config) {
    const std::string store = config.getString("desktopStore");
    if (store == "sandbox")
        return engine::DesktopPlatformConfig::kTestStore;
    // Any other spelling, "Sandbox" included, is logged and still ends without a store.
    if (store != "none")
        engine::log("DesktopPlatformSetup: desktopStore is neither none nor sandbox; no store");
    return engine::DesktopPlatformConfig::kNoStore;
}

}  // namespace

engine::DesktopPlatformConfig DesktopPlatformSetup::fromGameConfig(bool openUrls,
                                                                   std::function<void()> quit) {
    GameConfig& config = GameConfig::instance();
    config.reload();
    engine::DesktopPlatformConfig platform;
    platform.appVersion = KAVOSTA_VERSION;
    platform.installedPackages = config.getStringList("desktopInstalledApps");
    platform.storeKind = storeKind(config);
    platform.storePrices = config.getStringMap("sandboxStorePrices");
    // An outcome that cannot be parsed does not stop the launch: it is logged and replaced by
    // success.
    if (!engine::SandboxStore::parseOutcome(config.getString("sandboxStoreOutcome"),
                                            platform.purchaseOutcome)) {
        engine::log(
            "DesktopPlatformSetup: sandboxStoreOutcome is not success, failure or hold; "
            "purchases succeed");
        platform.purchaseOutcome = engine::SandboxStore::Outcome::Succeed;
    }
    platform.openUrls = openUrls;
    // The lambda holds its own copy of quit, because the question is asked long after this call
    // has returned.
    platform.screens.exitQuestion = [quit] { DesktopNotice::askToQuit(quit); };
    platform.screens.scoreBoard = [](const std::string&) { DesktopNotice::showScoreBoard(); };
    platform.screens.sharedPicture = [](const std::string& path) {
        DesktopNotice::showSavedPicture(path);
    };
    return platform;
}

void DesktopPlatformSetup::install(bool openUrls, std::function<void()> quit) {
    engine::PlatformBridge::instance().setTransport(
        std::make_shared<engine::DesktopPlatform>(fromGameConfig(openUrls, std::move(quit))));
}
