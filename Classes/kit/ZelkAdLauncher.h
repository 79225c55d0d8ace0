#pragma once

#include <string>

#include "kit/ZelkAdLauncherObject.h"

// Ads and URLs through the platform's ad kit.
class ZelkAdLauncher {
  public:
    ZelkAdLauncher() = delete;

    // The natives the ad kit calls when a rewarded video rewards and when it ends.
    static constexpr const char* kIncentiveNative = "movieRewardsIncentive";
    static constexpr const char* kCompletionNative = "movieRewardsCompleted";

    static void openURL(const std::string& url);
    static void showInterstitial(bool fromSettings);
    // hidden 0 shows the in-page ad at `height` points, 1 removes it.
    static void showAstForiPhoneAtHeight(float height, int hidden);
    static void showExitAd();

    static bool canShowMovieRewards();
    // Keeps one pending request (replacing an earlier one) and asks for the video.
    static void showMovieRewards(engine::Node* target, ZelkAdCallback incentive,
                                 ZelkAdCallback completion);
    // The two rewarded-video callbacks, on the game thread.
    static void movieRewardsIncentive(bool rewarded);
    static void movieRewardsCompleted(bool completed);
    static ZelkAdLauncherObject* getPendingRequest();

    // Lets the ad kit call the two rewarded-video natives.
    static void registerNatives();
};
