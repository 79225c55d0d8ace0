#pragma once

#include "kit/ZelkBaseEntity.h"

// Battles lost on one stage since it was last cleared, and whether the player was told how to
// grow stronger for it.
class StageDefeat : public ZelkBaseEntity {
  public:
    static StageDefeat* create();

    int getArea() const { return integerForKey("area"); }
    void setArea(int area) { setIntegerForKey(area, "area"); }
    int getStage() const { return integerForKey("stage"); }
    void setStage(int stage) { setIntegerForKey(stage, "stage"); }
    int getDefeats() const { return integerForKey("defeats"); }
    void setDefeats(int defeats) { setIntegerForKey(defeats, "defeats"); }
    int getHinted() const { return integerForKey("hinted"); }
    void setHinted(int hinted) { setIntegerForKey(hinted, "hinted"); }

  private:
    StageDefeat() = default;
};
