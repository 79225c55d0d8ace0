#pragma once

#include <string>

// The runner's commands that answer for the platform side: they queue the answer, and the
// next frame delivers it.
class PlatformScriptCommands {
  public:
    // "success" or "failure": answers the desktop sandbox store's oldest held purchase.
    static bool completePurchase(const std::string& outcome, std::string& reason);
    // "CLASS METHOD ARG...": calls a native the game registered, as the platform side
    // would, with its arguments read by the native's signature (words; true/false, numbers).
    static bool callNative(const std::string& text, std::string& reason);
};
