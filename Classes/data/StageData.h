/*
 * Gives typed access to one StageData row, each accessor reading or writing the value stored under
 * a column's name.
 */
#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One stage of an area.
class StageData : public ZelkBaseEntity {
  public:
    static StageData* create();

    // Area and stage together pick a row; StageDataRepository sets them on a fresh record to use
    // it as a search pattern.
    void setArea(int area) { setIntegerForKey(area, "area"); }
    void setStage(int stage) { setIntegerForKey(stage, "stage"); }
    int getWave() const { return integerForKey("wave"); }
    void setWave(int wave) { setIntegerForKey(wave, "wave"); }
    int getExp() const { return integerForKey("exp"); }
    void setExp(int exp) { setIntegerForKey(exp, "exp"); }
    int getGold() const { return integerForKey("gold"); }
    void setGold(int gold) { setIntegerForKey(gold, "gold"); }
    // The key is "unlock", as the column is named in StageDataManager::createTable().
    int getUnlockFlag() const { return integerForKey("unlock"); }
    void setUnlockFlag(int unlock) { setIntegerForKey(unlock, "unlock"); }
    int getClearFlag() const { return integerForKey("clearFlag"); }
    void setClearFlag(int clearFlag) { setIntegerForKey(clearFlag, "clearFlag"); }

  private:
    StageData() = default;
};
