#include "ZelkInAppPurchaseReciever.h"

#include "ZelkPlatformClasses.h"
#include "engine/base/Log.h"

namespace {

std::string text(const char* value) {
    return value ? value : "";
}

}  // namespace

ZelkInAppPurchaseReciever* ZelkInAppPurchaseReciever::sharedInstance() {
    static ZelkInAppPurchaseReciever* shared = nullptr;
    if (!shared) {
        // Keeps the creating reference: it lives until the process ends.
        shared = new ZelkInAppPurchaseReciever();
    }
    return shared;
}

void ZelkInAppPurchaseReciever::expectPurchase(const std::string& productId) {
    ++expected_[productId];
}

int ZelkInAppPurchaseReciever::getExpectedCount(const std::string& productId) const {
    auto entry = expected_.find(productId);
    return entry == expected_.end() ? 0 : entry->second;
}

bool ZelkInAppPurchaseReciever::accept(const std::string& productId) {
    auto entry = expected_.find(productId);
    if (entry == expected_.end()) {
        engine::log(
            "ZelkInAppPurchaseReciever: dropped a purchase result for %s that no "
            "purchase waits for",
            productId.c_str());
        return false;
    }
    if (--entry->second == 0)
        expected_.erase(entry);
    return true;
}

void ZelkInAppPurchaseReciever::purchaseResult(bool succeeded, const char* productId,
                                               bool showAlert) {
    std::string id = text(productId);
    if (!accept(id))
        return;
    if (delegate_)
        delegate_->purchaseResult(succeeded, id.c_str(), showAlert);
    else
        handOver({succeeded, id, false, {}, {}});
}

void ZelkInAppPurchaseReciever::purchaseResultWithReceipt(bool succeeded, const char* productId,
                                                          bool showAlert, const char* receipt,
                                                          const char* signature) {
    std::string id = text(productId);
    if (!accept(id))
        return;
    if (delegate_)
        delegate_->purchaseResultWithReceipt(succeeded, id.c_str(), showAlert,
                                             text(receipt).c_str(), text(signature).c_str());
    else
        handOver({succeeded, id, true, text(receipt), text(signature)});
}

void ZelkInAppPurchaseReciever::priceResult(const char* price, const char* productId) {
    if (delegate_)
        delegate_->priceResult(text(price).c_str(), text(productId).c_str());
}

void ZelkInAppPurchaseReciever::handOver(const Result& result) {
    if (!result.succeeded) {
        engine::log("ZelkInAppPurchaseReciever: a failed purchase of %s ended with no shop open",
                    result.productId.c_str());
        return;
    }
    if (unclaimedHandler_) {
        unclaimedHandler_(result);
        return;
    }
    engine::log("ZelkInAppPurchaseReciever: kept the purchase of %s until the shop opens",
                result.productId.c_str());
    unclaimed_.push_back(result);
}

void ZelkInAppPurchaseReciever::setDelegate(ZelkInAppPurchaseRecieverDelegate* delegate) {
    delegate_ = delegate;
    handOverUnclaimed();
}

void ZelkInAppPurchaseReciever::setUnclaimedHandler(UnclaimedHandler handler) {
    unclaimedHandler_ = std::move(handler);
    handOverUnclaimed();
}

void ZelkInAppPurchaseReciever::handOverUnclaimed() {
    if (!delegate_ && !unclaimedHandler_)
        return;
    // Taken first: a delegate may clear itself or start the next purchase while it is told.
    std::vector<Result> kept;
    kept.swap(unclaimed_);
    for (const Result& result : kept) {
        if (unclaimedHandler_)
            unclaimedHandler_(result);
        else if (delegate_ && result.withReceipt)
            delegate_->purchaseResultWithReceipt(true, result.productId.c_str(), false,
                                                 result.receipt.c_str(), result.signature.c_str());
        else if (delegate_)
            delegate_->purchaseResult(true, result.productId.c_str(), false);
        else
            unclaimed_.push_back(result);
    }
}

void ZelkInAppPurchaseReciever::registerNatives() {
    using ZelkPlatformClasses::kInAppPurchase;
    engine::PlatformBridge& bridge = engine::PlatformBridge::instance();
    // The arguments match the declared signatures: the bridge checks them before it calls.
    bridge.setNativeHandler(
        {kInAppPurchase, "purchasePriceResult", "(Ljava/lang/String;Ljava/lang/String;)V"},
        [](const auto& a) {
            sharedInstance()->priceResult(std::get<std::string>(a[0]).c_str(),
                                          std::get<std::string>(a[1]).c_str());
        });
    bridge.setNativeHandler(
        {kInAppPurchase, "purchaseResult", "(ZLjava/lang/String;)V"}, [](const auto& a) {
            sharedInstance()->purchaseResult(std::get<bool>(a[0]),
                                             std::get<std::string>(a[1]).c_str(), false);
        });
    bridge.setNativeHandler({kInAppPurchase, "purchaseResultWithReceipt",
                             "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                            [](const auto& a) {
                                sharedInstance()->purchaseResultWithReceipt(
                                    std::get<bool>(a[0]), std::get<std::string>(a[1]).c_str(),
                                    false, std::get<std::string>(a[2]).c_str(),
                                    std::get<std::string>(a[3]).c_str());
                            });
}
