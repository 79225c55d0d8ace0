#include "LevelShop.h"

#include "GameModel.h"
#include "PartyBtn.h"
#include "SlotLevelUpBtn.h"

LevelShop::LevelShop() {
    for (int kind = 0; kind < kKinds; ++kind) {
        slots_[kind] = SlotLevelUpBtn::create(nullptr, nullptr, static_cast<slotMarks>(kind));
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

int LevelShop::level(int kind) const {
    return slots_[kind] ? slots_[kind]->getLevel() : 0;
}

int64_t LevelShop::price(int kind) const {
    return slots_[kind] ? slots_[kind]->getPrice() : 0;
}

// As the slot page's press: the price is taken and the level stored, or nothing changes.
bool LevelShop::buy(int kind) {
    SlotLevelUpBtn* button = slots_[kind];
    if (!button)
        return false;
    const int64_t cost = button->getPrice();
    if (gold() < cost)
        return false;
    GameModel::addPPValue("Gold", -cost);
    button->levelUp();
    return true;
}

int LevelShop::companionLevel(int type) const {
    return party_[type] ? party_[type]->getLevel() : 0;
}

int LevelShop::companionPrice(int type) const {
    return party_[type] ? party_[type]->getPrice() : 0;
}

// As the party page's press.
bool LevelShop::buyCompanion(int type) {
    PartyBtn* button = party_[type];
    if (!button)
        return false;
    const int cost = button->getPrice();
    if (jewels() < cost)
        return false;
    GameModel::addPPValue("Jewel", -cost);
    button->levelUp();
    return true;
}

int64_t LevelShop::gold() const {
    return GameModel::getPPValue("Gold");
}

int64_t LevelShop::jewels() const {
    return GameModel::getPPValue("Jewel");
}
