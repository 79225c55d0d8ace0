#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades from the current opacity to fully transparent.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);

  private:
    FadeOut() = default;
};

}  // namespace engine
