/*
 * Hands the creation and removal of local notifications to the platform's push class, keyed by the
 * caller's identifier.
 */
#include "kit/ZelkLocalPushLauncher.h"

#include <algorithm>
#include <limits>

#include "kit/PlatformClasses.h"

using namespace PlatformClasses;

void ZelkLocalPushLauncher::pushCreate(int identifier, long seconds, const std::string& text) {
    // Where long has 64 bits, an unclamped 2147483648 would turn negative in the cast below.
    long clamped = std::clamp<long>(seconds, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max());
    call(kLocalPushKit, "pushCreate", "(IILjava/lang/String;)V",
         {int32_t{identifier}, static_cast<int32_t>(clamped), text});
}

void ZelkLocalPushLauncher::pushKill(int identifier) {
    call(kLocalPushKit, "pushKill", "(I)V", {int32_t{identifier}});
}
