/*
 * Passes an analytics entry to the platform's tracker as four strings, whose number and order must
 * match the method descriptor.
 */
#include "kit/ZelkTrackerLauncher.h"

#include "kit/PlatformClasses.h"

void ZelkTrackerLauncher::trackLog(const std::string& type, const std::string& category,
                                   const std::string& action, const std::string& label) {
    PlatformClasses::call(
        PlatformClasses::kTracker, "trackLog",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        {type, category, action, label});
}
