#include "ZelkUtilityLauncher.h"

#include "ZelkPlatformClasses.h"
#include "engine/platform/FileUtils.h"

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
