#pragma once

#include <string>

// The cross-promotion's questions to the platform.
class ZelkApp2AppLauncher {
  public:
    ZelkApp2AppLauncher() = delete;

    // Opens the store's app-details page of `packageId` (the configured page form).
    static void openAppStore(const std::string& packageId);
    static bool isInstalled(const std::string& packageName);

    // The configured page form with "%s" replaced by the percent-encoded package id.
    static std::string appStoreUrl(const std::string& packageId);
};
