#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "kit/ZelkInAppPurchaseRecieverDelegate.h"

// Where the store's answers arrive, on the game thread. Prices go to the delegate or are
// dropped. Every purchase result goes first to the settler the game registers, which keeps
// the purchases asked for in its database and credits a success for one of them in the
// same transaction that closes it; only then is the purchase acknowledged to the store and
// the delegate, if any, told. Results for purchases that were never asked for, or that were
// settled already, are dropped with a log line, so the store can deliver a result at any
// start, and as often as it likes, and it is credited once.
class ZelkInAppPurchaseReciever : public engine::Ref {
  public:
    enum class Settlement {
        Credited,  // stored; acknowledged; the delegate hears a success
        Ended,     // a failure for an asked purchase; the delegate hears it
        Repeated,  // already credited: acknowledged again, nothing else
        Refused,   // never asked for: dropped
        // Could not be stored: the settler tells the player; not acknowledged, so the store
        // delivers it again.
        NotStored,
    };
    using Settler = std::function<Settlement(bool succeeded, const std::string& productId)>;

    static ZelkInAppPurchaseReciever* sharedInstance();

    virtual void purchaseResult(bool succeeded, const char* productId, bool showAlert);
    virtual void purchaseResultWithReceipt(bool succeeded, const char* productId, bool showAlert,
                                           const char* receipt, const char* signature);
    virtual void priceResult(const char* price, const char* productId);
    virtual ZelkInAppPurchaseRecieverDelegate* getDelegate() { return delegate_; }
    // Not retained.
    virtual void setDelegate(ZelkInAppPurchaseRecieverDelegate* delegate);

    // Without one every result is refused.
    void setSettler(Settler settler);

    // Lets the store call the three purchase natives.
    static void registerNatives();

  private:
    ZelkInAppPurchaseReciever() = default;
    // Settles the result and acknowledges what was credited; false when the delegate is
    // not to hear of it.
    bool settle(bool succeeded, const std::string& productId, bool& credited);

    ZelkInAppPurchaseRecieverDelegate* delegate_ = nullptr;
    Settler settler_;
};
