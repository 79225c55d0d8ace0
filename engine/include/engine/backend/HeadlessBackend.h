#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/HeadlessSurface.h"

namespace engine {

// Runs the engine without a window: SDL's software renderer draws every frame
// into a picture (by default 640 × 1136, the design space at content scale 2; any other
// size shows the design picture letterboxed, as a window of that size would), and time
// moves only in fixed 1/60 s frames when the caller steps it. Input and notices are
// injected through the Backend calls.
class HeadlessBackend : public Backend {
  public:
    static constexpr float kFrameTime = 1.0f / 60;

    HeadlessBackend(int width = HeadlessSurface::kDefaultWidth,
                    int height = HeadlessSurface::kDefaultHeight);
    ~HeadlessBackend() override;

    // False when SDL could not be started; `getError()` says why.
    bool isReady() const { return surface_.isReady(); }
    const std::string& getError() const { return surface_.getError(); }

    void stepFrames(int frames);
    // Frames with all their work but the drawing: no renderer, and the scene is not walked
    // for it. For runs that never look at a picture.
    void stepFramesUndrawn(int frames);
    // As many whole frames as fit the seconds, rounded to the nearest; at least one
    // for any positive time.
    void stepSeconds(double seconds);
    uint64_t getFramesStepped() const { return framesStepped_; }

    int getWidth() const { return surface_.getWidth(); }
    int getHeight() const { return surface_.getHeight(); }
    // The last frame drawn: RGBA rows, top row first.
    std::vector<uint8_t> readPixels() const { return surface_.readPixels(); }
    // x from the left, y from the top, in pixels.
    Color4B pixelAt(int x, int y) const { return surface_.pixelAt(x, y); }
    // The last frame as a PNG; false with one log line on failure.
    bool saveScreenshot(const std::string& path) const { return surface_.savePng(path); }

  private:
    HeadlessSurface surface_;
    uint64_t framesStepped_ = 0;
};

}  // namespace engine
