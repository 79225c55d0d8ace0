#pragma once

#include <string>

namespace engine {

enum class Platform { Linux, Android, IPhone, IPad };

// What the game may ask about the device it runs on; both values can be overridden.
class Device {
  public:
    // Two-letter language code, lower case ("en", "ja", "fr"); from the locale unless set.
    static std::string getLanguage();
    static void setLanguage(const std::string& code);
    static bool isJapanese() { return getLanguage() == "ja"; }

    static Platform getPlatform();
    static void setPlatform(Platform platform);
    // "linux", "android", "ios" (iPhone) or "ipad"; false for any other name.
    static bool parsePlatform(const std::string& name, Platform& platform);
};

}  // namespace engine
