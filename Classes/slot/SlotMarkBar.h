#pragma once

#include "engine/render/Sprite.h"

namespace engine {
class Dictionary;
}

// The bar of the six marks above the slot: each kind's level as it was when the battle
// began, and during a fever the counts stocked so far.
class SlotMarkBar : public engine::Sprite {
  public:
    static constexpr int kChildTag = 1;

    static SlotMarkBar* create();
    bool init() override;

    // The stored level of kinds 0 to 4; 0 for any other kind.
    static int getLevel(int kind);
    // The last large mark of the kind pulses and drops its fever count.
    void flashMark(int kind);
    // Shows the stocked counts of kinds 0 to 4, read under "0" to "4".
    void feverCntStock(engine::Dictionary* stock);

  protected:
    SlotMarkBar() = default;
};
