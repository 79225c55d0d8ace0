/*
 * Buys levels through the game's own buttons, which supply the prices and carry out the level-ups.
 * open() copies levels, prices and purses; a purchase is checked against these copies, charged to
 * GameModel, and then brings the copies up to date. Call open() before the first purchase and
 * after gold or jewels change elsewhere.
 */
#include "LevelShop.h"

#include "data/GameModel.h"
#include "menu/PartyBtn.h"
#include "menu/SlotLevelUpBtn.h"

LevelShop::LevelShop() {
    for (int kind = 0; kind < kKinds; ++kind) {
        slots_[kind] = SlotLevelUpBtn::create(nullptr, nullptr, static_cast<slotMarks>(kind));
        // Held until the destructor releases it. A button that could not be created stays null: it
        // reads as level 0 at price 0, and buying it is refused.
        if (slots_[kind])
            slots_[kind]->retain();
    }
    for (int type = 0; type < kCompanions; ++type) {
        party_[type] = PartyBtn::create(nullptr, nullptr, type);
        if (party_[type])
            party_[type]->retain();
    }
}

LevelShop::~LevelShop() {
    for (SlotLevelUpBtn* button : slots_)
        if (button)
            button->release();
    for (PartyBtn* button : party_)
        if (button)
            button->release();
}

void LevelShop::open() {
    for (int kind = 0; kind < kKinds; ++kind) {
        levels_[kind] = slots_[kind] ? slots_[kind]->getLevel() : 0;
        prices_[kind] = slots_[kind] ? slots_[kind]->getPrice() : 0;
    }
    for (int type = 0; type < kCompanions; ++type) {
        companionLevels_[type] = party_[type] ? party_[type]->getLevel() : 0;
        companionPrices_[type] = party_[type] ? party_[type]->getPrice() : 0;
    }
    gold_ = GameModel::getPPValue("Gold");
    jewels_ = GameModel::getPPValue("Jewel");
}

// As the slot page's press: the price is taken and the level stored, or nothing changes.
bool LevelShop::buy(int kind) {
    SlotLevelUpBtn* button = slots_[kind];
    // Gold equal to the price is enough.
    if (!button || gold_ < prices_[kind])
        return false;
    GameModel::addPPValue("Gold", -prices_[kind]);
    button->levelUp();
    // Must come before the price is refreshed: with 100 gold and a price of 30, 70 remain,
    // whatever the next level costs.
    gold_ -= prices_[kind];
    levels_[kind] = button->getLevel();
    prices_[kind] = button->getPrice();
    return true;
}

// As the party page's press.
bool LevelShop::buyCompanion(int type) {
    PartyBtn* button = party_[type];
    if (!button || jewels_ < companionPrices_[type])
        return false;
    GameModel::addPPValue("Jewel", -companionPrices_[type]);
    button->levelUp();
    jewels_ -= companionPrices_[type];
    companionLevels_[type] = button->getLevel();
    companionPrices_[type] = button->getPrice();
    return true;
}
