/*
 * Sends scores and achievements to the kGameCenter platform class and ignores any result, while
 * loadData answers its callback without a platform call.
 */
#include "kit/ZelkGameCenterLauncher.h"

#include "kit/PlatformClasses.h"

using namespace PlatformClasses;

void ZelkGameCenterLauncher::postScore(int64_t score, const std::string& boardId) {
    // J is a Java long, so the 64-bit score crosses whole.
    call(kGameCenter, "postScore", "(JLjava/lang/String;)V", {score, boardId});
}

void ZelkGameCenterLauncher::showScore(const std::string& boardId) {
    call(kGameCenter, "showScore", "(Ljava/lang/String;)V", {boardId});
}

void ZelkGameCenterLauncher::postAchievement(const std::string& achievementId) {
    call(kGameCenter, "postAchievement", "(Ljava/lang/String;)V", {achievementId});
}

void ZelkGameCenterLauncher::showAchievement() {
    call(kGameCenter, "showAchievement", "()V");
}

void ZelkGameCenterLauncher::loadData(const std::string&, engine::Ref* target,
                                      ZelkGameCenterCallback callback) {
    // The callback runs before loadData returns, so the caller's state has to be ready beforehand.
    if (target && callback)
        (target->*callback)();
}
