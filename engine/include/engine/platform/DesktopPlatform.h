#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/PlatformTransport.h"
#include "engine/platform/SandboxStore.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Where a phone would show its own screens, the desktop asks the game to show the player
// something of its own; empty functions leave the calls recorded only.
struct DesktopPlatformScreens {
    // For the exit advertisement: the question whether to quit.
    std::function<void()> exitQuestion;
    // For a leaderboard's screen: the local best scores, with the board asked for.
    std::function<void(const std::string& boardId)> scoreBoard;
    // For the share flow: the picture is saved; where.
    std::function<void(const std::string& picturePath)> sharedPicture;
};

struct DesktopPlatformConfig {
    // What getStoreKind answers: "none" (no store: purchases and prices are only recorded,
    // nothing is ever credited) or "test" (the sandbox store answers).
    static constexpr const char* kNoStore = "none";
    static constexpr const char* kTestStore = "test";

    std::string appVersion;
    std::string storeKind = kNoStore;
    DesktopPlatformScreens screens;
    // Package names that isInstalled answers true for.
    std::vector<std::string> installedPackages;
    // Product id → price text of the sandbox store.
    std::map<std::string, std::string> storePrices;
    SandboxStore::Outcome purchaseOutcome = SandboxStore::Outcome::Succeed;
    // False: URLs are checked and recorded only.
    bool openUrls = false;
};

// The platform side of desktop and headless runs: it does what a desktop can (open URLs,
// keep analytics and scores in the writable directory, digests, a sandbox store when asked
// for, the game's own screens for the exit ad, leaderboards and sharing) and leaves the rest
// (ads, notifications, encryption) recorded only.
class DesktopPlatform : public PlatformTransport {
  public:
    explicit DesktopPlatform(DesktopPlatformConfig config = {});

    PlatformResult callStatic(const PlatformCall& call) override;
    void declareNative(const NativeDeclaration&) override {}

    SandboxStore& getStore() { return store_; }
    UrlOpener& getUrlOpener() { return urlOpener_; }

  private:
    using Handler = std::function<PlatformResult(const std::vector<PlatformValue>&)>;

    DesktopPlatformConfig config_;
    SandboxStore store_;
    UrlOpener urlOpener_;
    std::map<std::string, Handler> handlers_;  // by "class method signature"
};

}  // namespace engine
