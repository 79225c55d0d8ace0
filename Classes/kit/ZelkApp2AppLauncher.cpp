/*
 * Builds a store page URL by putting a percent-encoded package id into the configured form, and
 * opens it through ZelkAdLauncher; the check for an installed app goes directly to the platform.
 */
#include "kit/ZelkApp2AppLauncher.h"

#include <cctype>
#include <cstdio>

#include "kit/GameConfig.h"
#include "kit/PlatformClasses.h"
#include "kit/ZelkAdLauncher.h"

namespace {

// Package ids come from the server's list; anything but the unreserved characters is
// encoded so that the id stays one query value.
std::string percentEncoded(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for "%", two hexadecimal digits and the closing null; a space becomes "%20".
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            out += escape;
        }
    }
    return out;
}

}  // namespace

std::string ZelkApp2AppLauncher::appStoreUrl(const std::string& packageId) {
    std::string url = GameConfig::instance().getString("appStoreDetailsUrlFormat");
    std::string::size_type slot = url.find("%s");
    // Plain replacement instead of printf formatting leaves other percent signs in the form alone.
    // A form without "%s" is returned unchanged.
    if (slot != std::string::npos)
        url.replace(slot, 2, percentEncoded(packageId));
    return url;
}

void ZelkApp2AppLauncher::openAppStore(const std::string& packageId) {
    ZelkAdLauncher::openURL(appStoreUrl(packageId));
}

bool ZelkApp2AppLauncher::isInstalled(const std::string& packageName) {
    return PlatformClasses::call(PlatformClasses::kApp2App, "isInstalled", "(Ljava/lang/String;)Z",
                                 {packageName})
        .asBool();
}
