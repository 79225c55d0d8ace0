/*
 * Gives the renderer a picture in memory to draw on, through SDL's dummy driver and software
 * renderer, and reads it back as bytes, a single pixel or a PNG. The constructor builds in stages
 * and sets error_ when one fails; the destructor undoes only the stages that were reached.
 */
#include "engine/backend/HeadlessSurface.h"

#include <SDL.h>

#include <cstring>

#include "engine/platform/Image.h"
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
    // A size of zero or less leaves pixels_ null. The casts keep a large product from overflowing
    // int.
    if (width > 0 && height > 0)
        pixels_.reset(
            std::calloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                        sizeof(std::uint32_t)));
    // Goes into SDL's own error text, so the renderer check below reports this failure like the
    // others.
    if (!pixels_)
        SDL_SetError("no room for a %d x %d picture", width, height);
    else
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), width, height, 32, width * 4,
                                                      Renderer::pixelFormat());
    if (surface_)
        sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, designSize);
}

HeadlessSurface::~HeadlessSurface() {
    // Taken down in reverse: this draws through sdlRenderer_, which in turn draws on surface_.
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
    // Drawing may still be queued in the renderer and in SDL; both are flushed so the picture is
    // up to date.
    if (renderer_)
        renderer_->flush();
    SDL_RenderFlush(sdlRenderer_);
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
    if (SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels,
                          surface_->pitch, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) != 0)
        return {};
    return pixels;
}

Color4B HeadlessSurface::pixelAt(int x, int y) const {
    // Points outside the picture give transparent black.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    if (renderer_)
        renderer_->flush();
    SDL_RenderFlush(sdlRenderer_);
    uint32_t pixel = 0;
    // The offset is in bytes: in a picture 10 wide, x 2 and y 1 give 40 + 8 = 48.
    std::memcpy(&pixel, static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4,
                sizeof pixel);
    Color4B color;
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool HeadlessSurface::savePng(const std::string& path) const {
    std::vector<uint8_t> pixels = readPixels();
    return !pixels.empty() && Image(width_, height_, std::move(pixels)).savePng(path);
}

}  // namespace engine
