/*
 * Gives typed access to an area's row, whose values are held under string keys matching the
 * columns in AreaDataManager. The unlock and clear flags are separate integers, and setting one
 * leaves the other as it was.
 */
#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One area, a group of five stages.
class AreaData : public ZelkBaseEntity {
  public:
    static AreaData* create();

    void setArea(int area) { setIntegerForKey(area, "area"); }
    engine::String* getName() const { return stringForKey("name"); }
    void setName(engine::String* name) { setObject(name, "name"); }
    engine::String* getJaName() const { return stringForKey("jaName"); }
    void setJaName(engine::String* jaName) { setObject(jaName, "jaName"); }
    // The key is "unlock", without the "Flag" that "clearFlag" carries.
    int getUnlockFlag() const { return integerForKey("unlock"); }
    void setUnlockFlag(int unlock) { setIntegerForKey(unlock, "unlock"); }
    int getClearFlag() const { return integerForKey("clearFlag"); }
    void setClearFlag(int clearFlag) { setIntegerForKey(clearFlag, "clearFlag"); }

  private:
    AreaData() = default;
};
