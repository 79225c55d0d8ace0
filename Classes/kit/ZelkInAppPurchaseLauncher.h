#pragma once

#include <string>

// Store prices and purchases; the answers come through ZelkInAppPurchaseReciever.
class ZelkInAppPurchaseLauncher {
  public:
    ZelkInAppPurchaseLauncher() = delete;

    static void requestPurchasePrice(const std::string& productId);
    // The receiver is told first, so it accepts this purchase's one result.
    static void requestPurchase(const std::string& productId);
};
