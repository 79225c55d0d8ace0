#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Renderer;

// A picture in memory with SDL's software renderer drawing into it, on SDL's
// dummy video driver. By default the design space at content scale 2.
class HeadlessSurface {
  public:
    static constexpr int kDefaultWidth = 640;
    static constexpr int kDefaultHeight = 1136;

    HeadlessSurface(int width = kDefaultWidth, int height = kDefaultHeight,
                    Size designSize = {320, 568});
    ~HeadlessSurface();
    HeadlessSurface(const HeadlessSurface&) = delete;
    HeadlessSurface& operator=(const HeadlessSurface&) = delete;

    // False when SDL could not be started; `getError()` says why.
    bool isReady() const { return renderer_ != nullptr; }
    const std::string& getError() const { return error_; }
    Renderer* getRenderer() const { return renderer_.get(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    // What has been drawn so far: RGBA rows, top row first.
    std::vector<uint8_t> readPixels() const;
    // One pixel, x from the left and y from the top.
    Color4B pixelAt(int x, int y) const;
    // PNG; false with one log line on failure.
    bool savePng(const std::string& path) const;

  private:
    int width_;
    int height_;
    bool videoStarted_ = false;
    // The surface's pixels, zeroed by the system page by page as they are first written: a run
    // that draws nothing never touches them.
    std::unique_ptr<void, void (*)(void*)> pixels_{nullptr, std::free};
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

}  // namespace engine
