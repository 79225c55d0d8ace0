#include "kit/ZelkTrackerLauncher.h"

#include "kit/ZelkPlatformClasses.h"

void ZelkTrackerLauncher::trackLog(const std::string& type, const std::string& category,
                                   const std::string& action, const std::string& label) {
    ZelkPlatformClasses::call(
        ZelkPlatformClasses::kTracker, "trackLog",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        {type, category, action, label});
}
