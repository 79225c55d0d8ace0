#include "DesktopPlatformSetup.h"

#include <memory>

#include "GameConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/PlatformBridge.h"

engine::DesktopPlatformConfig DesktopPlatformSetup::fromGameConfig(bool openUrls) {
    GameConfig& config = GameConfig::instance();
    config.reload();
    engine::DesktopPlatformConfig platform;
    platform.appVersion = KAVOSTA_VERSION;
    platform.installedPackages = config.getStringList("desktopInstalledApps");
    platform.storePrices = config.getStringMap("sandboxStorePrices");
    if (!engine::SandboxStore::parseOutcome(config.getString("sandboxStoreOutcome"),
                                            platform.purchaseOutcome)) {
        engine::log(
            "DesktopPlatformSetup: sandboxStoreOutcome is not success, failure or hold; "
            "purchases succeed");
        platform.purchaseOutcome = engine::SandboxStore::Outcome::Succeed;
    }
    platform.openUrls = openUrls;
    return platform;
}

void DesktopPlatformSetup::install(bool openUrls) {
    engine::PlatformBridge::instance().setTransport(
        std::make_shared<engine::DesktopPlatform>(fromGameConfig(openUrls)));
}
