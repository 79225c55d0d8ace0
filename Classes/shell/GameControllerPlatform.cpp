/*
 * Carries out the controller's platform features by calling the launcher class for each area:
 * advertisements, other apps, scores, sharing, tracking and the app version. Arguments mostly pass
 * through unchanged. Sharing adds a mode constant, tracking adds the kind of record, and the
 * install check looks up a package name first. No state is kept between calls.
 */
#include "shell/GameController.h"

#include "data/GameModel.h"
#include "engine/base/String.h"
#include "kit/ZelkAdLauncher.h"
#include "kit/ZelkApp2AppLauncher.h"
#include "kit/ZelkGameCenterLauncher.h"
#include "kit/ZelkSocialLauncher.h"
#include "kit/ZelkTrackerLauncher.h"
#include "kit/ZelkUtilityLauncher.h"

namespace {

// Passed as the last argument of a share call, where it marks a tweet; the general share passes 0.
constexpr int kTweetShare = 1;
constexpr int kGeneralShare = 0;

}  // namespace

void GameController::openUrl(const std::string& url) {
    ZelkAdLauncher::openURL(url);
}

void GameController::openAppStore(const std::string& packageId) {
    ZelkApp2AppLauncher::openAppStore(packageId);
}

bool GameController::isInsalled(const std::string& appName) {
    engine::String* package = GameModel::getAppPackageName(appName);
    // A name without a package gives null, and the short circuit then answers false before
    // getCString() could be called on it.
    return package && ZelkApp2AppLauncher::isInstalled(package->getCString());
}

void GameController::showInterstitial(bool fromSettings) {
    ZelkAdLauncher::showInterstitial(fromSettings);
}

void GameController::showAst(float height, int hidden) {
    ZelkAdLauncher::showAstForiPhoneAtHeight(height, hidden);
}

void GameController::showBead() {
    ZelkAdLauncher::showExitAd();
}

void GameController::postScore(long long score, const std::string& boardId) {
    ZelkGameCenterLauncher::postScore(score, boardId);
}

void GameController::showScore(const std::string& boardId) {
    ZelkGameCenterLauncher::showScore(boardId);
}

void GameController::postTweet(const std::string& text, const std::string& url) {
    ZelkSocialLauncher::tweet(text, url, kTweetShare);
}

void GameController::postSNS(const std::string& text, const std::string& url) {
    ZelkSocialLauncher::postSNS(text, url, kGeneralShare);
}

void GameController::trackEvent(const std::string& category, const std::string& action,
                                const std::string& label) {
    // Events and page views share one log call and are told apart by the first argument.
    ZelkTrackerLauncher::trackLog("Event", category, action, label);
}

void GameController::trackPageView(const std::string& name) {
    // A page view has only a name, so the last two fields are sent empty.
    ZelkTrackerLauncher::trackLog("ContentView", name, "", "");
}

std::string GameController::getAppVersion() {
    return ZelkUtilityLauncher::getAppVersion();
}

void GameController::postAchievement(const std::string& achievementId) {
    ZelkGameCenterLauncher::postAchievement(achievementId);
}

void GameController::showAchievement() {
    ZelkGameCenterLauncher::showAchievement();
}
