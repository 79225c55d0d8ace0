/*
 * Asks the platform side for the version name and the store kind, while the caches path comes
 * straight from the engine without a platform call.
 */
#include "kit/ZelkUtilityLauncher.h"

#include "engine/platform/FileUtils.h"
#include "kit/PlatformClasses.h"

std::string ZelkUtilityLauncher::getAppVersion() {
    return PlatformClasses::call(PlatformClasses::kUtility, "getAppVersion", "()Ljava/lang/String;")
        .asString();
}

std::string ZelkUtilityLauncher::getStoreKind() {
    return PlatformClasses::call(PlatformClasses::kUtility, "getStoreKind", "()Ljava/lang/String;")
        .asString();
}

std::string ZelkUtilityLauncher::getCachesPath() {
    return engine::FileUtils::instance().getWritablePath();
}
