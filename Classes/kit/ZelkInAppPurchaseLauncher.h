#pragma once

#include <string>

// Store prices and purchases; the answers come through ZelkInAppPurchaseReciever.
class ZelkInAppPurchaseLauncher {
  public:
    ZelkInAppPurchaseLauncher() = delete;

    static void requestPurchasePrice(const std::string& productId);
    // The caller records the purchase first, so its result is credited at whichever start
    // the store delivers it.
    static void requestPurchase(const std::string& productId);
    // Tells the store that a purchase of the product was credited, so it stops delivering
    // its result.
    static void finishPurchase(const std::string& productId);
};
