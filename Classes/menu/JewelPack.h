#pragma once

#include <cstdint>
#include <string>

#include "ZelkInAppPurchaseReciever.h"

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
    // Adds the product's jewels to "Jewel" in one write; returns them (0 writes nothing).
    static int credit(const std::string& productId);

    // Credits the purchases the store completes while no shop is open, for the rest of the
    // process, so a paid pack is never lost with the shop that asked for it.
    static void creditLatePurchases();

  private:
    static void creditLate(const ZelkInAppPurchaseReciever::Result& result);
};
