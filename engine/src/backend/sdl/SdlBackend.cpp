#include "engine/backend/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Size kDefaultDesignSize{320, 568};

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    detachRenderer();
    renderer_.reset();
    if (sdlRenderer_)
        SDL_DestroyRenderer(sdlRenderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::open(const Options& options) {
    if (window_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    if (SDL_GetNumVideoDisplays() < 1) {
        error_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Without a real display SDL falls back to drivers that show nothing; a window there
    // would run unseen, so they count only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") &&
        (!requested || SDL_strcasecmp(requested, driver.c_str()) != 0)) {
        error_ = "no display (only SDL's " + driver + " video driver is available)";
        return false;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        error_ = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdlRenderer_, &info);
    rendererKind_ = (info.flags & SDL_RENDERER_ACCELERATED) ? "accelerated" : "software";
    const Size design = Director::instance().getWinSize();
    renderer_ = std::make_unique<Renderer>(
        sdlRenderer_, design.width > 0 && design.height > 0 ? design : kDefaultDesignSize);
    // Artwork at twice the point size is scaled to the window: smooth, not blocky.
    renderer_->setSmoothTextures(true);
    setRenderer(renderer_.get());
    updateFrameSize();
    return true;
}

int SdlBackend::run(Application& application) {
    if (!window_)
        return 1;
    if (!launch(application))
        return 1;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdlRenderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    lastFrameCounter_ = SDL_GetPerformanceCounter();
    running_ = true;
    runLoop();
    return 0;
}

bool SdlBackend::step() {
    SDL_Event event;
    while (running_ && SDL_PollEvent(&event))
        handleEvent(event);
    if (!running_)
        return false;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt =
        std::min(static_cast<float>((now - lastFrameCounter_) / ticksPerSecond), kMaxFrameTime);
    lastFrameCounter_ = now;
    runFrame(dt);
    return true;
}

void SdlBackend::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                backKey();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                touchDown(toDesignPoints(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_)
                touchMove(toDesignPoints(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touchUp(toDesignPoints(event.button.x, event.button.y));
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateFrameSize();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// Mouse positions are in window coordinates, which may differ from pixels on dense screens.
Point SdlBackend::toDesignPoints(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0)
        return {};
    const Size design = renderer_->getDesignSize();
    return {x * design.width / width, design.height - y * design.height / height};
}

void SdlBackend::updateFrameSize() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &width, &height);
    setFrameSize(width, height);
}

}  // namespace engine
