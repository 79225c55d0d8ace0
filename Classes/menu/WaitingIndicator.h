#pragma once

#include "engine/render/Sprite.h"

// A turning ring shown while the game has waited for its server, or for resources still on
// their way, longer than kShowAfter: quick answers never flash it, slow ones do not leave the
// page looking dead.
class WaitingIndicator : public engine::Sprite {
  public:
    static constexpr float kShowAfter = 0.3f;

    static WaitingIndicator* create();
    bool init() override;
    void update(float dt) override;

  private:
    WaitingIndicator() = default;

    float waited_ = 0;
    float turnClock_ = 0;
};
