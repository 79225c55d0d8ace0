#pragma once

#include <cstdint>

class PartyBtn;
class SlotLevelUpBtn;

// The menu's level-up rules without the pages: the real slot and party buttons give the
// levels and prices and store a level-up; the shop takes the gold or jewels as the pages do,
// refusing when the purse is short. It reads the store once per visit (`open`) and keeps
// what it read up to date with its own purchases, as a page shows what it read when built.
class LevelShop {
  public:
    static constexpr int kKinds = 5;
    static constexpr int kCompanions = 4;

    LevelShop();
    ~LevelShop();
    LevelShop(const LevelShop&) = delete;
    LevelShop& operator=(const LevelShop&) = delete;

    // Reads the levels, prices and purse from the store.
    void open();

    int level(int kind) const { return levels_[kind]; }
    int64_t price(int kind) const { return prices_[kind]; }
    bool buy(int kind);
    int companionLevel(int type) const { return companionLevels_[type]; }
    int companionPrice(int type) const { return companionPrices_[type]; }
    bool buyCompanion(int type);
    int64_t gold() const { return gold_; }
    int64_t jewels() const { return jewels_; }

  private:
    SlotLevelUpBtn* slots_[kKinds] = {};
    PartyBtn* party_[kCompanions] = {};
    int levels_[kKinds] = {};
    int64_t prices_[kKinds] = {};
    int companionLevels_[kCompanions] = {};
    int companionPrices_[kCompanions] = {};
    int64_t gold_ = 0;
    int64_t jewels_ = 0;
};
