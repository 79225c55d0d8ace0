/*
 * Gives typed access to the values of one party row, which the base entity holds under string
 * keys. The getter and setter of a pair use the same key, and the keys are the column names in
 * PartyDataManager's table, so the two must change together. A record with nothing but its type
 * set also serves as the search pattern in PartyDataRepository.
 */
#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One party member and the ability it brings; the ability type is its key.
class PartyData : public ZelkBaseEntity {
  public:
    static PartyData* create();

    engine::String* getName() const { return stringForKey("name"); }
    void setName(engine::String* name) { setObject(name, "name"); }
    engine::String* getJaName() const { return stringForKey("jaName"); }
    void setJaName(engine::String* jaName) { setObject(jaName, "jaName"); }
    engine::String* getAbilityName() const { return stringForKey("abilityName"); }
    void setAbilityName(engine::String* abilityName) { setObject(abilityName, "abilityName"); }
    engine::String* getAbilityJaName() const { return stringForKey("abilityJaName"); }
    void setAbilityJaName(engine::String* abilityJaName) {
        setObject(abilityJaName, "abilityJaName");
    }
    // The key is "type", like the column, not "abilityType".
    int getAbilityType() const { return integerForKey("type"); }
    void setAbilityType(int type) { setIntegerForKey(type, "type"); }
    int getLevel() const { return integerForKey("level"); }
    void setLevel(int level) { setIntegerForKey(level, "level"); }

  private:
    PartyData() = default;
};
