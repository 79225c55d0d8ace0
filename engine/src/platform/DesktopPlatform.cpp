/*
 * Answers the game's static platform calls on the desktop. The constructor fills a table that maps
 * class path, method and signature to a handler, leaving out those the configuration gives no
 * support for. A call is offered to PagePlatform first, then looked up in the table, and one that
 * matches neither gets an empty result. Handlers work on the object's own configuration, store and
 * URL opener, or on static helpers for logs, scores and crypto.
 */
#include "engine/platform/DesktopPlatform.h"

#include <algorithm>

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/PagePlatform.h"
#include "engine/platform/PlatformCrypto.h"
#include "engine/platform/ScoreBoardFile.h"

namespace engine {
namespace {

// Does not check the index, and std::get throws if the value is not a string, so the key's
// signature must agree with the indexes a handler uses.
const std::string& text(const std::vector<PlatformValue>& arguments, std::size_t index) {
    return std::get<std::string>(arguments[index]);
}

PlatformResult nothing() {
    return {};
}

}  // namespace

// The parameter is moved from at once, so the other members are built from config_, which
// therefore has to be declared before them. Handlers capture this, so they are valid only while
// this object stays where it is.
DesktopPlatform::DesktopPlatform(DesktopPlatformConfig config)
    : config_(std::move(config)),
      store_(config_.storePrices, config_.purchaseOutcome),
      urlOpener_(config_.openUrls) {
    // Keyed with the signature, so a handler only sees the arguments it expects (the bridge
    // has checked them against the signature).
    handlers_["Zelk/AdKit/ZelkAdKit openURL (Ljava/lang/String;)V"] =
        [this](const std::vector<PlatformValue>& a) {
            urlOpener_.open(text(a, 0));
            return nothing();
        };
    handlers_["Zelk/App2App/ZelkApp2App isInstalled (Ljava/lang/String;)Z"] = [this](
                                                                                  const auto& a) {
        const std::vector<std::string>& installed = config_.installedPackages;
        // The whole package name has to match, including case.
        bool found = std::find(installed.begin(), installed.end(), text(a, 0)) != installed.end();
        return PlatformResult{found};
    };
    handlers_
        ["Zelk/Tracker/ZelkTracker trackLog "
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"] =
            [](const auto& a) {
                AnalyticsLog::append(text(a, 0), text(a, 1), text(a, 2), text(a, 3));
                return nothing();
            };
    handlers_["Zelk/GameCenter/ZelkGameCenter postScore (JLjava/lang/String;)V"] =
        [](const auto& a) {
            // The signature has the number first and the text second, while post takes them the
            // other way round.
            ScoreBoardFile::post(text(a, 1), std::get<int64_t>(a[0]));
            return nothing();
        };
    handlers_["Zelk/Utility/ZelkUtility getAppVersion ()Ljava/lang/String;"] = [this](const auto&) {
        return PlatformResult{config_.appVersion};
    };
    handlers_["Zelk/Utility/ZelkUtility getStoreKind ()Ljava/lang/String;"] = [this](const auto&) {
        return PlatformResult{config_.storeKind};
    };
    // Without a store nothing answers: no price, no purchase, nothing credited.
    if (config_.storeKind == DesktopPlatformConfig::kTestStore) {
        // The spelling of the method name is part of the key and has to equal the caller's
        // exactly, or the lookup finds nothing.
        handlers_
            ["Zelk/InAppPurchase/ZelkInAppPurchase getPruchasableItemList "
             "(Ljava/lang/String;)V"] = [this](const auto& a) {
                store_.requestPrice(text(a, 0));
                return nothing();
            };
        handlers_["Zelk/InAppPurchase/ZelkInAppPurchase purchaseItem (Ljava/lang/String;)V"] =
            [this](const auto& a) {
                store_.purchase(text(a, 0));
                return nothing();
            };
        handlers_["Zelk/InAppPurchase/ZelkInAppPurchase finishPurchase (Ljava/lang/String;)V"] =
            [this](const auto& a) {
                store_.finish(text(a, 0));
                return nothing();
            };
    }
    // A screen's handler is added only if its callback is set, so an empty one is never called;
    // the game's call then gets the empty result. The handlers go through config_ because this
    // local reference is gone by the time they run.
    const DesktopPlatformScreens& screens = config_.screens;
    if (screens.exitQuestion)
        handlers_["Zelk/AdKit/ZelkAdKit showExitAd ()V"] = [this](const auto&) {
            config_.screens.exitQuestion();
            return nothing();
        };
    if (screens.scoreBoard)
        handlers_["Zelk/GameCenter/ZelkGameCenter showScore (Ljava/lang/String;)V"] =
            [this](const auto& a) {
                config_.screens.scoreBoard(text(a, 0));
                return nothing();
            };
    if (screens.sharedPicture)
        handlers_
            ["Zelk/SocialKit/ZelkSocialKit tweet "
             "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V"] = [this](const auto& a) {
                // Of the four arguments only the last is used; the two texts and the number before
                // it are ignored.
                config_.screens.sharedPicture(text(a, 3));
                return nothing();
            };
    handlers_["Zelk/Crypto/ZelkCrypto sha512 (Ljava/lang/String;)Ljava/lang/String;"] =
        [](const auto& a) { return PlatformResult{PlatformCrypto::sha512Hex(text(a, 0))}; };
    handlers_["Zelk/Crypto/ZelkCrypto uuid ()Ljava/lang/String;"] = [](const auto&) {
        return PlatformResult{PlatformCrypto::randomUuid()};
    };
}

PlatformResult DesktopPlatform::callStatic(const PlatformCall& call) {
    PlatformResult pageResult;
    // Whatever PagePlatform handles does not reach the table, even if a handler exists for it.
    if (PagePlatform::handle(call, pageResult))
        return pageResult;
    // Built in the same form as the keys above, with single spaces between the parts; a call with
    // another signature does not match.
    auto handler = handlers_.find(call.classPath + " " + call.method + " " + call.signature);
    // An unknown call looks to the caller just like one that returns nothing, so a feature that
    // was left out fails quietly.
    if (handler == handlers_.end())
        return {};
    return handler->second(call.arguments);
}

}  // namespace engine
