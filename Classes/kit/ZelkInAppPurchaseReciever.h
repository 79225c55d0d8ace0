#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ZelkInAppPurchaseRecieverDelegate.h"
#include "engine/base/Ref.h"

// Where the store's answers arrive, on the game thread. Prices go to the delegate or are
// dropped. Purchase results are counted against the purchases asked for: one result per
// purchase is accepted, unsolicited and repeated ones are dropped. An accepted successful
// result that finds no delegate is kept (the store has charged for it) and handed to the
// unclaimed-purchase handler, or else to the next delegate set.
class ZelkInAppPurchaseReciever : public engine::Ref {
  public:
    struct Result {
        bool succeeded = false;
        std::string productId;
        bool withReceipt = false;
        std::string receipt;
        std::string signature;
    };
    using UnclaimedHandler = std::function<void(const Result&)>;

    static ZelkInAppPurchaseReciever* sharedInstance();

    virtual void purchaseResult(bool succeeded, const char* productId, bool showAlert);
    virtual void purchaseResultWithReceipt(bool succeeded, const char* productId, bool showAlert,
                                           const char* receipt, const char* signature);
    virtual void priceResult(const char* price, const char* productId);
    virtual ZelkInAppPurchaseRecieverDelegate* getDelegate() { return delegate_; }
    // Not retained. Successful results kept for want of a delegate are handed to it now.
    virtual void setDelegate(ZelkInAppPurchaseRecieverDelegate* delegate);

    // A purchase of `productId` was asked of the store; its one result will be accepted.
    void expectPurchase(const std::string& productId);
    int getExpectedCount(const std::string& productId) const;
    // Takes kept and later unclaimed successful results instead of the next delegate.
    void setUnclaimedHandler(UnclaimedHandler handler);
    std::size_t getUnclaimedCount() const { return unclaimed_.size(); }

    // Lets the store call the three purchase natives.
    static void registerNatives();

  private:
    ZelkInAppPurchaseReciever() = default;
    // Counts the result off its purchase; false (one log line) when none was waiting.
    bool accept(const std::string& productId);
    void handOver(const Result& result);
    void handOverUnclaimed();

    ZelkInAppPurchaseRecieverDelegate* delegate_ = nullptr;
    std::map<std::string, int> expected_;
    std::vector<Result> unclaimed_;
    UnclaimedHandler unclaimedHandler_;
};
