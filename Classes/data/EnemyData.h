/*
 * Gives typed access to one enemy row, whose values are stored under string keys. The keys must
 * match the column names in EnemyDataManager::createTable.
 */
#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One monster kind of one area.
class EnemyData : public ZelkBaseEntity {
  public:
    static EnemyData* create();

    // The setters of the base class take the value first and the key second.
    void setName(engine::String* name) { setObject(name, "name"); }
    void setJaName(engine::String* jaName) { setObject(jaName, "jaName"); }
    int getType() const { return integerForKey("type"); }
    void setType(int type) { setIntegerForKey(type, "type"); }
    int getArea() const { return integerForKey("area"); }
    void setArea(int area) { setIntegerForKey(area, "area"); }
    int getHp() const { return integerForKey("hp"); }
    void setHp(int hp) { setIntegerForKey(hp, "hp"); }
    int getAtack() const { return integerForKey("atack"); }
    void setAtack(int atack) { setIntegerForKey(atack, "atack"); }

  private:
    // Private, so that records are made through create.
    EnemyData() = default;
};
