#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/PlatformTransport.h"
#include "engine/platform/SandboxStore.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

struct DesktopPlatformConfig {
    std::string appVersion;
    // Package names that isInstalled answers true for.
    std::vector<std::string> installedPackages;
    // Product id → price text of the sandbox store.
    std::map<std::string, std::string> storePrices;
    SandboxStore::Outcome purchaseOutcome = SandboxStore::Outcome::Succeed;
    // False: URLs are checked and recorded only.
    bool openUrls = false;
};

// The platform side of desktop and headless runs: it does what a desktop can (open URLs,
// keep analytics and scores in the writable directory, a sandbox store, digests) and leaves
// the rest (ads, notifications, encryption, leaderboard screens) recorded only.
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
