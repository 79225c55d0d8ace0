#pragma once

#include <string>

// The app's own facts.
class ZelkUtilityLauncher {
  public:
    ZelkUtilityLauncher() = delete;

    // The version name; empty when the platform side has no answer.
    static std::string getAppVersion();
    // The engine's writable directory, ending in a separator.
    static std::string getCachesPath();
};
