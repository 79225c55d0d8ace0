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
    // What store the platform side has: "" for the platform's own (a phone's, which has no
    // such method), "none" when it has none (a desktop by default, a browser), "test" for a
    // sandbox that charges nothing.
    static std::string getStoreKind();
};
