/*
 * Plays the part of a store without contacting one: requests are answered from a price table and
 * an outcome fixed at construction, and the answers go out through PlatformBridge as native calls
 * of the store class. A purchase is answered at once or, under Hold, queued until completeHeld
 * decides it. A successful one stays in unfinished_ until finish takes it out.
 */
#include "engine/platform/SandboxStore.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/PlatformBridge.h"

namespace engine {
namespace {

constexpr const char* kStoreClass = "Zelk/InAppPurchase/ZelkInAppPurchase";

}  // namespace

SandboxStore::SandboxStore(std::map<std::string, std::string> prices, Outcome outcome)
    : prices_(std::move(prices)), outcome_(outcome) {}

// Names match exactly, in lower case; for an unknown name outcome keeps its old value.
bool SandboxStore::parseOutcome(const std::string& name, Outcome& outcome) {
    if (name == "success")
        outcome = Outcome::Succeed;
    else if (name == "failure")
        outcome = Outcome::Fail;
    else if (name == "hold")
        outcome = Outcome::Hold;
    else
        return false;
    return true;
}

void SandboxStore::requestPrice(const std::string& productId) {
    auto price = prices_.find(productId);
    // An unknown product gets a log line and no purchasePriceResult.
    if (price == prices_.end()) {
        log("SandboxStore: no price for the unknown product %s", productId.c_str());
        return;
    }
    PlatformBridge::postNative(kStoreClass, "purchasePriceResult", {price->second, productId});
}

void SandboxStore::purchase(const std::string& productId) {
    // An unknown product fails at once, even under Hold, so held_ contains priced products only.
    if (prices_.find(productId) == prices_.end()) {
        answerPurchase(false, productId);
        return;
    }
    if (outcome_ == Outcome::Hold)
        held_.push_back(productId);
    else
        answerPurchase(outcome_ == Outcome::Succeed, productId);
}

// Answers the oldest held purchase, whatever outcome_ says; false means none was waiting.
bool SandboxStore::completeHeld(bool succeeded) {
    if (held_.empty())
        return false;
    // Copied, because pop_front destroys the element that front refers to.
    std::string productId = held_.front();
    held_.pop_front();
    answerPurchase(succeeded, productId);
    return true;
}

bool SandboxStore::finish(const std::string& productId) {
    auto purchase = unfinished_.find(productId);
    if (purchase == unfinished_.end()) {
        log("SandboxStore: no unfinished purchase of %s to finish", productId.c_str());
        return false;
    }
    unfinished_.erase(purchase);
    return true;
}

void SandboxStore::answerPurchase(bool succeeded, const std::string& productId) {
    // Recorded before the result is posted, so finish finds the purchase however soon the result
    // is handled. A failed one leaves nothing to finish.
    if (succeeded)
        unfinished_.insert(productId);
    PlatformBridge::postNative(kStoreClass, "purchaseResult", {succeeded, productId});
}

}  // namespace engine
