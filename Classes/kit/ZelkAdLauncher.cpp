/*
 * Forwards ad and URL requests to the platform's ad kit and routes a rewarded video's outcome back
 * to a node. showMovieRewards stores one request, and the handlers that registerNatives installs
 * look the callbacks up in it. The incentive leaves the request pending, while completion ends it.
 * The handlers have to be installed before the kit answers, or the outcome reaches no callback.
 */
#include "kit/ZelkAdLauncher.h"

#include "kit/PlatformClasses.h"

using namespace PlatformClasses;

namespace {

// Owns one reference to the request, taken by assignRetained and given back in
// movieRewardsCompleted; null while no video is awaited.
ZelkAdLauncherObject* pendingRequest = nullptr;

}  // namespace

void ZelkAdLauncher::openURL(const std::string& url) {
    call(kAdKit, "openURL", "(Ljava/lang/String;)V", {url});
}

void ZelkAdLauncher::showInterstitial(bool fromSettings) {
    call(kAdKit, "showInterstitial", "(I)V", {int32_t{fromSettings ? 1 : 0}});
}

void ZelkAdLauncher::showAstForiPhoneAtHeight(float height, int hidden) {
    // The native signature takes two floats before the flag, and both receive the same height.
    call(kAdKit, "showAstForiPhoneAtHeight", "(FFI)V", {height, height, int32_t{hidden}});
}

void ZelkAdLauncher::showExitAd() {
    call(kAdKit, "showExitAd", "()V");
}

bool ZelkAdLauncher::canShowMovieRewards() {
    return call(kAdKit, "canShowMovieRewards", "()Z").asBool();
}

void ZelkAdLauncher::showMovieRewards(engine::Node* target, ZelkAdCallback incentive,
                                      ZelkAdCallback completion) {
    // Stored before the platform call, so that an answer arriving during that call already finds
    // its request.
    engine::assignRetained(pendingRequest,
                           ZelkAdLauncherObject::create(target, incentive, completion));
    call(kAdKit, "showMovieRewards", "()V");
}

ZelkAdLauncherObject* ZelkAdLauncher::getPendingRequest() {
    return pendingRequest;
}

void ZelkAdLauncher::movieRewardsIncentive(bool rewarded) {
    ZelkAdLauncherObject* request = pendingRequest;
    if (!request || !request->getTarget() || !request->getIncentiveCallback())
        return;
    // Kept alive through the call: the callback may replace the pending request.
    request->retain();
    (request->getTarget()->*request->getIncentiveCallback())(rewarded);
    request->release();
}

void ZelkAdLauncher::movieRewardsCompleted(bool completed) {
    ZelkAdLauncherObject* request = pendingRequest;
    if (!request)
        return;
    // Cleared first: the callback may ask for the next video.
    pendingRequest = nullptr;
    if (request->getTarget() && request->getCompletionCallback())
        (request->getTarget()->*request->getCompletionCallback())(completed);
    // The static pointer's reference is dropped only now, which kept the request and its retained
    // target alive through the callback.
    request->release();
}

void ZelkAdLauncher::registerNatives() {
    engine::PlatformBridge& bridge = engine::PlatformBridge::instance();
    bridge.setNativeHandler({kAdKit, kIncentiveNative, "(Z)V"},
                            [](const auto& a) { movieRewardsIncentive(std::get<bool>(a[0])); });
    bridge.setNativeHandler({kAdKit, kCompletionNative, "(Z)V"},
                            [](const auto& a) { movieRewardsCompleted(std::get<bool>(a[0])); });
}
