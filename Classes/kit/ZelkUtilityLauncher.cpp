#include "kit/ZelkUtilityLauncher.h"

#include "engine/platform/FileUtils.h"
#include "kit/ZelkPlatformClasses.h"

std::string ZelkUtilityLauncher::getAppVersion() {
    return ZelkPlatformClasses::call(ZelkPlatformClasses::kUtility, "getAppVersion",
                                     "()Ljava/lang/String;")
        .asString();
}

std::string ZelkUtilityLauncher::getStoreKind() {
    return ZelkPlatformClasses::call(ZelkPlatformClasses::kUtility, "getStoreKind",
                                     "()Ljava/lang/String;")
        .asString();
}

std::string ZelkUtilityLauncher::getCachesPath() {
    return engine::FileUtils::instance().getWritablePath();
}
