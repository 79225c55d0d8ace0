#pragma once

// What the jewel shop hears from the store. The strings are valid only during the call.
class ZelkInAppPurchaseRecieverDelegate {
  public:
    virtual ~ZelkInAppPurchaseRecieverDelegate() = default;

    virtual void purchaseResult(bool, const char*, bool) {}
    virtual void purchaseResultWithReceipt(bool, const char*, bool, const char*, const char*) {}
    virtual void priceResult(const char*, const char*) {}
};
