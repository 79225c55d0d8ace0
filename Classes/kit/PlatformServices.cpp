/*
 * Forwards each request to one of the kit's launchers, so callers need not know which launcher
 * serves what. No state is kept here, and only the installed check and the version hand an answer
 * back. Beyond forwarding, the code fixes a few arguments, such as the share kind and the
 * tracker's log type.
 */
#include "kit/PlatformServices.h"

#include "engine/base/String.h"
#include "kit/ZelkAdLauncher.h"
#include "kit/ZelkApp2AppLauncher.h"
#include "kit/ZelkGameCenterLauncher.h"
#include "kit/ZelkSocialLauncher.h"
#include "kit/ZelkTrackerLauncher.h"
#include "kit/ZelkUtilityLauncher.h"

namespace {

// Passed as the launcher's third argument, so callers choose by method and not by number: 1 goes
// with tweet(), 0 with postSNS().
constexpr int kTweetShare = 1;
constexpr int kGeneralShare = 0;

}  // namespace

void PlatformServices::openUrl(const std::string& url) {
    ZelkAdLauncher::openURL(url);
}

void PlatformServices::openAppStore(const std::string& packageId) {
    ZelkApp2AppLauncher::openAppStore(packageId);
}

bool PlatformServices::isPackageInstalled(engine::String* package) {
    // A null package counts as not installed; the short circuit keeps it from being dereferenced.
    return package && ZelkApp2AppLauncher::isInstalled(package->getCString());
}

void PlatformServices::showInterstitial(bool fromSettings) {
    ZelkAdLauncher::showInterstitial(fromSettings);
}

void PlatformServices::showInPageAd(float height, int hidden) {
    ZelkAdLauncher::showAstForiPhoneAtHeight(height, hidden);
}

void PlatformServices::showExitAd() {
    ZelkAdLauncher::showExitAd();
}

void PlatformServices::postScore(long long score, const std::string& boardId) {
    ZelkGameCenterLauncher::postScore(score, boardId);
}

void PlatformServices::showScore(const std::string& boardId) {
    ZelkGameCenterLauncher::showScore(boardId);
}

void PlatformServices::shareAsTweet(const std::string& text, const std::string& url) {
    ZelkSocialLauncher::tweet(text, url, kTweetShare);
}

void PlatformServices::share(const std::string& text, const std::string& url) {
    ZelkSocialLauncher::postSNS(text, url, kGeneralShare);
}

void PlatformServices::trackEvent(const std::string& category, const std::string& action,
                                  const std::string& label) {
    ZelkTrackerLauncher::trackLog("Event", category, action, label);
}

void PlatformServices::trackPageView(const std::string& name) {
    // The name takes the slot that trackEvent() uses for the category, and the action and label
    // slots stay empty.
    ZelkTrackerLauncher::trackLog("ContentView", name, "", "");
}

std::string PlatformServices::appVersion() {
    return ZelkUtilityLauncher::getAppVersion();
}

void PlatformServices::postAchievement(const std::string& achievementId) {
    ZelkGameCenterLauncher::postAchievement(achievementId);
}

void PlatformServices::showAchievement() {
    ZelkGameCenterLauncher::showAchievement();
}
