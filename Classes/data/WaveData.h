#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One enemy of one wave; the area is not part of the key, so a layout serves that stage number in
// every area.
class WaveData : public ZelkBaseEntity {
  public:
    static WaveData* create();

    void setStage(int stage) { setIntegerForKey(stage, "stage"); }
    void setWave(int wave) { setIntegerForKey(wave, "wave"); }
    int getType() const { return integerForKey("type"); }
    void setType(int type) { setIntegerForKey(type, "type"); }

  private:
    WaveData() = default;
};
