#pragma once

#include <cstdint>
#include <string>

#include "kit/ZelkInAppPurchaseReciever.h"

// The jewel packs the store sells: a pack's product id is the configured prefix, a full
// stop and its jewel count.
class JewelPack {
  public:
    JewelPack() = delete;

    static constexpr int kPackCount = 7;
    // By pack index, which is also the shop row's tag.
    static constexpr int kJewels[kPackCount] = {1, 5, 15, 30, 50, 100, 250};

    static std::string productId(int jewels);
    // The pack index of the product, or -1 for a product the game does not sell.
    static int packOf(const std::string& productId);
    // 0 for a product the game does not sell.
    static int jewelsOf(const std::string& productId);

    // Records the purchase, then asks the store for it. False when it could not be
    // recorded: the store is not asked then.
    static bool buy(int jewels);

    // Settles every store result for the rest of the process against the recorded
    // purchases, whether a shop is open or not and at whichever start it arrives.
    static void settlePurchases();

  private:
    static ZelkInAppPurchaseReciever::Settlement settle(bool succeeded,
                                                        const std::string& productId);
};
