#pragma once

#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class Array;

// Frames (any Refs the target understands, normally sprite frames) shown one after
// the other for `delayPerUnit` seconds each, `loops` times.
class Animation : public Ref {
  public:
    // The frames are copied; null when there are none.
    static Animation* create(Array* frames, float delayPerUnit, unsigned loops = 1);
    ~Animation() override;

    Array* getFrames() const { return frames_; }
    std::size_t getFrameCount() const;
    float getDelayPerUnit() const { return delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    // Seconds for one loop.
    double getDuration() const;
    // Whether Animate puts the target's earlier frame back when it ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

  private:
    Animation() = default;
    bool init(Array* frames, float delayPerUnit, unsigned loops);

    Array* frames_ = nullptr;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
