#pragma once

#include <cstdint>

class PartyBtn;
class SlotLevelUpBtn;

// The menu's level-up rules without the pages: the real slot and party buttons give the
// levels and prices and store a level-up; the shop takes the gold or jewels as the pages do,
// refusing when the purse is short.
class LevelShop {
  public:
    static constexpr int kKinds = 5;
    static constexpr int kCompanions = 4;

    LevelShop();
    ~LevelShop();
    LevelShop(const LevelShop&) = delete;
    LevelShop& operator=(const LevelShop&) = delete;

    int level(int kind) const;
    int64_t price(int kind) const;
    bool buy(int kind);
    int companionLevel(int type) const;
    int companionPrice(int type) const;
    bool buyCompanion(int type);
    int64_t gold() const;
    int64_t jewels() const;

  private:
    SlotLevelUpBtn* slots_[kKinds] = {};
    PartyBtn* party_[kCompanions] = {};
};
