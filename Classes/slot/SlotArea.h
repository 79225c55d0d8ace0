#pragma once

#include "engine/scene/Layer.h"

class SlotDrum;

// The lower part of the battle screen: the slot's frame, the drum, the lamps at both
// edges and, after a spin, one picture for each aligned line.
class SlotArea : public engine::Layer {
  public:
    static constexpr int kTextureTag = 2;
    static constexpr int kDrumTag = 3;
    static constexpr int kLeftLampTag = 4;
    static constexpr int kRightLampTag = 5;
    static constexpr int kLineTag = 6;

    static SlotArea* create();
    bool init() override;
    ~SlotArea() override;

    void slotLampLighting(int line);
    void slotLampReset();

    SlotDrum* getDrum() const { return drum_; }

  protected:
    SlotArea() = default;

  private:
    SlotDrum* drum_ = nullptr;
};
