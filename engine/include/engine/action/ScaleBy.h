#pragma once

#include "engine/action/ScaleTo.h"

namespace engine {

// Multiplies the target's scale by the given factors.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

  private:
    ScaleBy() = default;

    float factorX_ = 1;
    float factorY_ = 1;
};

}  // namespace engine
