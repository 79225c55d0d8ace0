/*
 * Holds the class paths and a helper that packs a call into one request for the platform bridge.
 * The caller supplies a path, method name and signature, and gets the bridge's result back
 * unchanged.
 */
#pragma once

#include "engine/platform/PlatformBridge.h"

// The platform side's classes, below the package root, and the one call form every launcher
// uses.
namespace PlatformClasses {

inline constexpr const char* kAdKit = "Zelk/AdKit/ZelkAdKit";
inline constexpr const char* kApp2App = "Zelk/App2App/ZelkApp2App";
inline constexpr const char* kGameCenter = "Zelk/GameCenter/ZelkGameCenter";
inline constexpr const char* kSocialKit = "Zelk/SocialKit/ZelkSocialKit";
inline constexpr const char* kTracker = "Zelk/Tracker/ZelkTracker";
inline constexpr const char* kUtility = "Zelk/Utility/ZelkUtility";
inline constexpr const char* kInAppPurchase = "Zelk/InAppPurchase/ZelkInAppPurchase";
inline constexpr const char* kLocalPushKit = "Zelk/LocalPushKit/ZelkLocalPushKit";
inline constexpr const char* kCrypto = "Zelk/Crypto/ZelkCrypto";

// The arguments are taken by value and moved into the request, which saves a second copy. Secrecy
// is off by default, so a call with secret arguments must pass true itself.
inline engine::PlatformResult call(const char* classPath, const char* method, const char* signature,
                                   std::vector<engine::PlatformValue> arguments = {},
                                   bool secretArguments = false) {
    return engine::PlatformBridge::instance().call(
        {classPath, method, signature, std::move(arguments), secretArguments});
}

}  // namespace PlatformClasses
