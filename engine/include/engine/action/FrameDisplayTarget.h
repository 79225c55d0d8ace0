#pragma once

namespace engine {

class Ref;

// A node that shows one frame of a frame animation at a time (the sprite) and
// retains the frame it shows. Animate drives any target that implements it.
class FrameDisplayTarget {
  public:
    virtual ~FrameDisplayTarget() = default;
    virtual void setDisplayFrame(Ref* frame) = 0;
    virtual Ref* getDisplayFrame() const = 0;
};

}  // namespace engine
