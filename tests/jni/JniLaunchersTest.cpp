/*
 * Checks the outgoing direction: each launcher or controller call must arrive at one Java method
 * with the right arguments, and a returned value must come back through the same call. A table
 * pairs each call with the text the Java class records for it. Further tests point the bridge at a
 * package without classes, where launchers fall back to default values, and check that the
 * bridge's call log masks cryptographic arguments.
 */
#include <functional>

#include "JniBridgeTest.h"
#include "TestJavaVm.h"
#include "engine/platform/PlatformBridge.h"
#include "kit/ZelkAdLauncher.h"
#include "kit/ZelkApp2AppLauncher.h"
#include "kit/ZelkCryptoLauncher.h"
#include "kit/ZelkGameCenterLauncher.h"
#include "kit/ZelkInAppPurchaseLauncher.h"
#include "kit/ZelkLocalPushLauncher.h"
#include "kit/ZelkSocialLauncher.h"
#include "kit/ZelkTrackerLauncher.h"
#include "kit/ZelkUtilityLauncher.h"
#include "shell/GameController.h"

namespace {

using JniLaunchers = JniBridgeTest;

// One row of the table. The name only labels failures, and a call that returns a value checks it
// inside its own lambda.
struct LauncherCase {
    const char* name;
    std::function<void()> call;
    const char* recorded;  // as the Java class recorded it
};

// The Java classes declare each method with exactly the table's signature, so a launcher
// that names a wrong class, method or signature finds nothing and nothing is recorded.
TEST_F(JniLaunchers, EveryLauncherReachesItsJavaMethodWithItsArguments) {
    GameController* game = GameController::sharedInstance();
    // Some rows carry more than a name check. The score 9000000000 does not fit in 32 bits, so it
    // shows that the value crosses as a 64-bit number. postTweet and postSNS reach the same Java
    // method and differ in the 1 or 0 after the link. Booleans are recorded as 1 or 0, which is
    // why showInterstitial appears with both.
    const LauncherCase cases[] = {
        {"openUrl", [&] { game->openUrl("https://www.kavosta.invalid/?la=en"); },
         "ZelkAdKit.openURL https://www.kavosta.invalid/?la=en"},
        {"openAppStore", [&] { game->openAppStore("game.other"); },
         "ZelkAdKit.openURL https://store.kavosta.invalid/details?id=game.other"},
        {"showInterstitial 1", [&] { game->showInterstitial(true); },
         "ZelkAdKit.showInterstitial 1"},
        {"showInterstitial 0", [&] { game->showInterstitial(false); },
         "ZelkAdKit.showInterstitial 0"},
        {"showAst", [&] { game->showAst(110, 0); },
         "ZelkAdKit.showAstForiPhoneAtHeight 110.0 110.0 0"},
        {"showBead", [&] { game->showBead(); }, "ZelkAdKit.showExitAd"},
        {"canShowMovieRewards", [] { EXPECT_TRUE(ZelkAdLauncher::canShowMovieRewards()); },
         "ZelkAdKit.canShowMovieRewards"},
        {"isInstalled", [] { EXPECT_TRUE(ZelkApp2AppLauncher::isInstalled("game.installed")); },
         "ZelkApp2App.isInstalled game.installed"},
        {"postScore", [&] { game->postScore(9000000000LL, "kavosta.leaderboard.level"); },
         "ZelkGameCenter.postScore 9000000000 kavosta.leaderboard.level"},
        {"showScore", [&] { game->showScore("kavosta.leaderboard.endless"); },
         "ZelkGameCenter.showScore kavosta.leaderboard.endless"},
        {"postAchievement", [&] { game->postAchievement("first.clear"); },
         "ZelkGameCenter.postAchievement first.clear"},
        {"showAchievement", [&] { game->showAchievement(); }, "ZelkGameCenter.showAchievement"},
        {"postTweet", [&] { game->postTweet("Cleared!", "https://k.invalid/"); },
         "ZelkSocialKit.tweet Cleared! https://k.invalid/ 1 screenshot.jpg"},
        {"postSNS", [&] { game->postSNS("Join me", "https://k.invalid/"); },
         "ZelkSocialKit.tweet Join me https://k.invalid/ 0 screenshot.jpg"},
        {"trackEvent", [&] { game->trackEvent("useJewel", "recoverHeart", "recoverHeart"); },
         "ZelkTracker.trackLog Event|useJewel|recoverHeart|recoverHeart"},
        {"trackPageView", [&] { game->trackPageView("MainScene"); },
         "ZelkTracker.trackLog ContentView|MainScene||"},
        {"getAppVersion", [&] { EXPECT_EQ(game->getAppVersion(), "2.5.0"); },
         "ZelkUtility.getAppVersion"},
        {"requestPurchasePrice",
         [] { ZelkInAppPurchaseLauncher::requestPurchasePrice("kavosta.jewel.5"); },
         "ZelkInAppPurchase.getPruchasableItemList kavosta.jewel.5"},
        {"requestPurchase", [] { ZelkInAppPurchaseLauncher::requestPurchase("kavosta.jewel.1"); },
         "ZelkInAppPurchase.purchaseItem kavosta.jewel.1"},
        {"finishPurchase", [] { ZelkInAppPurchaseLauncher::finishPurchase("kavosta.jewel.1"); },
         "ZelkInAppPurchase.finishPurchase kavosta.jewel.1"},
        {"pushCreate", [] { ZelkLocalPushLauncher::pushCreate(3, 600, "Hearts are full"); },
         "ZelkLocalPushKit.pushCreate 3 600 Hearts are full"},
        {"pushKill", [] { ZelkLocalPushLauncher::pushKill(3); }, "ZelkLocalPushKit.pushKill 3"},
        {"aesEncrypt",
         [] { EXPECT_EQ(ZelkCryptoLauncher::aesEncrypt("plain", "key"), "encrypted:plain"); },
         "ZelkCrypto.aesEncrypt plain key"},
        {"aesDecrypt",
         [] { EXPECT_EQ(ZelkCryptoLauncher::aesDecrypt("coded", "key"), "decrypted:coded"); },
         "ZelkCrypto.aesDecrypt coded key"},
        {"sha512", [] { EXPECT_EQ(ZelkCryptoLauncher::sha512("text"), "digest:text"); },
         "ZelkCrypto.sha512 text"},
        {"uuid",
         [] { EXPECT_EQ(ZelkCryptoLauncher::uuid(), "00000000-0000-4000-8000-000000000000"); },
         "ZelkCrypto.uuid"},
    };
    for (const LauncherCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        // Taking the record empties it, so each row sees only its own call. Comparing with a
        // one-element vector fails on a missing call, an extra call or a changed argument alike.
        EXPECT_EQ(takeCalls(), std::vector<std::string>{c.recorded});
        // A pending exception would spoil the JNI calls of the rows after it, so it is checked for
        // each row.
        EXPECT_FALSE(exceptionPending());
    }
    // The price request has its answer posted to the game thread; it is handled here, with no shop
    // delegate set by this test.
    runGameThread();
}

TEST_F(JniLaunchers, GetAppVersionWithoutTheUtilityClassIsEmpty) {
    // Only the bridge's transport changes. The fixture's transport_ still points at the real test
    // classes, and TearDown puts the saved transport back. No class is found under this package
    // root, so every lookup fails.
    engine::PlatformBridge::instance().setTransport(
        std::make_shared<engine::JniTransport>(TestJavaVm::vm(), "kavostamissing"));
    // With no value from Java the launchers answer with an empty string and false, and the failed
    // lookups leave no exception behind.
    EXPECT_EQ(GameController::sharedInstance()->getAppVersion(), "");
    EXPECT_FALSE(ZelkAdLauncher::canShowMovieRewards());
    EXPECT_FALSE(exceptionPending());
    // The call is still in the platform call log.
    ASSERT_FALSE(engine::PlatformBridge::instance().getCallLog().empty());
    // SetUp cleared the call log, so the first entry is this test's first call;
    // canShowMovieRewards comes after it.
    EXPECT_EQ(engine::PlatformBridge::instance().getCallLog().front().method, "getAppVersion");
}

TEST_F(JniLaunchers, CryptoArgumentsStayOutOfTheCallLog) {
    // Both the text and the key are sensitive, so both have to be hidden.
    ZelkCryptoLauncher::aesEncrypt("card 4111", "secret-key");
    std::string log = engine::PlatformBridge::instance().getCallLogText();
    // The class and method stay readable while each argument becomes ***. The whole text is
    // compared, so this also relies on the log having been cleared in SetUp: one call, one line.
    // The class path is logged without the package root.
    EXPECT_EQ(log, "platform Zelk/Crypto/ZelkCrypto aesEncrypt *** ***\n");
    takeCalls();
}

}  // namespace
