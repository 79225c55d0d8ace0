#pragma once

#include <string>

namespace engine {
class String;
}  // namespace engine

// What the game asks of the phone's own software, in the game's terms: which launcher call,
// which share kind, which analytics category. Each returns at once; a platform side without
// the service makes the call a no-op with an empty result.
class PlatformServices {
  public:
    PlatformServices() = delete;

    static void openUrl(const std::string& url);
    // The store page of a promoted app.
    static void openAppStore(const std::string& packageId);
    // Whether an app with that package is installed; false for null.
    static bool isPackageInstalled(engine::String* package);
    static void showInterstitial(bool fromSettings);
    // The in-page ad at `height` points; `hidden` 1 (with height 0) removes it.
    static void showInPageAd(float height, int hidden);
    // The platform's ad for the back key on the menu.
    static void showExitAd();
    static void postScore(long long score, const std::string& boardId);
    static void showScore(const std::string& boardId);
    // The share flow with a screenshot, as a tweet-style share and as a general one.
    static void shareAsTweet(const std::string& text, const std::string& url);
    static void share(const std::string& text, const std::string& url);
    static void trackEvent(const std::string& category, const std::string& action,
                           const std::string& label);
    static void trackPageView(const std::string& name);
    // "" when the platform side cannot tell.
    static std::string appVersion();
    static void postAchievement(const std::string& achievementId);
    static void showAchievement();
};
