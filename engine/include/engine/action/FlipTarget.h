#pragma once

namespace engine {

// A node that can be drawn mirrored (the sprite). FlipX and FlipY drive any target
// that implements it.
class FlipTarget {
  public:
    virtual ~FlipTarget() = default;
    virtual void setFlipX(bool flipped) = 0;
    virtual void setFlipY(bool flipped) = 0;
};

}  // namespace engine
