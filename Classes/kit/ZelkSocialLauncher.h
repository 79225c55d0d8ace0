#pragma once

#include <string>

#include "engine/base/Ref.h"

// A member function of a target told whether the share was handed to the platform.
using ZelkSocialCallback = void (engine::Ref::*)(bool);

// Sharing a text and a link with a screenshot of the running scene.
class ZelkSocialLauncher {
  public:
    ZelkSocialLauncher() = delete;

    // In the writable directory, replaced by every share.
    static constexpr const char* kScreenshotFile = "screenshot.jpg";

    // kind 1 is the tweet-style share, 0 the general one. The callback, when given, is told
    // true at once; the platform's outcome is not reported back.
    static void tweet(const std::string& text, const std::string& url, int kind,
                      engine::Ref* target = nullptr, ZelkSocialCallback callback = nullptr);
    static void postSNS(const std::string& text, const std::string& url, int kind);

  private:
    // The running scene as the window shows it, saved as JPEG; the file's full path.
    static std::string saveScreenshot();
};
