/*
 * Holds one process-wide language and platform in a function-local static. The language is read
 * from the locale environment when first asked for and then cached, while the platform starts as
 * Linux and changes only when it is set.
 */
#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

struct DeviceState {
    std::string language;
    Platform platform = Platform::Linux;
};

DeviceState& state() {
    static DeviceState current;
    return current;
}

std::string languageFromLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string code;
        // Stops at the first character that is not a letter, so "pt_BR.UTF-8" yields "pt" and
        // "C.UTF-8" yields "c", which counts as English below.
        for (const char* c = value; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
        if (code == "c" || code == "posix")
            return "en";
        if (code.size() >= 2)
            return code.substr(0, 2);
    }
    return "en";
}

}  // namespace

std::string Device::getLanguage() {
    // An empty string marks the language as not yet known, so setting an empty code makes the next
    // call read the locale again.
    if (state().language.empty())
        state().language = languageFromLocale();
    return state().language;
}

void Device::setLanguage(const std::string& code) {
    state().language = code;
}

Platform Device::getPlatform() {
    return state().platform;
}

void Device::setPlatform(Platform platform) {
    state().platform = platform;
}

bool Device::parsePlatform(const std::string& name, Platform& platform) {
    if (name == "linux") {
        platform = Platform::Linux;
    } else if (name == "android") {
        platform = Platform::Android;
    } else if (name == "ios") {
        platform = Platform::IPhone;
    } else if (name == "ipad") {
        platform = Platform::IPad;
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
