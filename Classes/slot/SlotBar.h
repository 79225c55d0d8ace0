#pragma once

#include "engine/render/Sprite.h"

// The bar above and below a reel that lights while the reel rolls.
class SlotBar : public engine::Sprite {
  public:
    static constexpr int kLightTag = 2;

    static SlotBar* create();
    bool init() override;

    void roll();
    void stop();

  protected:
    SlotBar() = default;
};
