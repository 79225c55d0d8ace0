#include "engine/backend/HeadlessSurface.h"

#include <SDL.h>

#include <cstring>

#include "../../render/ImageFile.h"
#include "engine/render/Renderer.h"

namespace engine {

HeadlessSurface::HeadlessSurface(int width, int height, Size designSize)
    : width_(width), height_(height) {
    // Overrides a driver named in the environment: headless must never open a window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Only this start: a window opened later in the process picks its own driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    videoStarted_ = true;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_)
        sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, designSize);
}

HeadlessSurface::~HeadlessSurface() {
    renderer_.reset();
    if (sdlRenderer_)
        SDL_DestroyRenderer(sdlRenderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<uint8_t> HeadlessSurface::readPixels() const {
    if (!surface_)
        return {};
    if (renderer_)
        renderer_->flush();
    SDL_RenderFlush(sdlRenderer_);
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
    const auto* source = static_cast<const uint8_t*>(surface_->pixels);
    for (int row = 0; row < height_; ++row)
        std::memcpy(&pixels[static_cast<size_t>(row) * width_ * 4], source + row * surface_->pitch,
                    static_cast<size_t>(width_) * 4);
    return pixels;
}

Color4B HeadlessSurface::pixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    if (renderer_)
        renderer_->flush();
    SDL_RenderFlush(sdlRenderer_);
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool HeadlessSurface::savePng(const std::string& path) const {
    const std::vector<uint8_t> pixels = readPixels();
    return !pixels.empty() &&
           writeImageFile(path, pixels.data(), width_, height_, ImageFormat::PNG);
}

}  // namespace engine
