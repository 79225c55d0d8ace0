#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades from the current opacity to fully opaque.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);

  private:
    FadeIn() = default;
};

}  // namespace engine
