/*
 * Runs the engine in a desktop window through SDL. open starts video and makes the window and both
 * renderers; run launches the application, then loops over step, which handles the waiting events
 * and draws one frame. The left mouse button acts as a single touch, its window position turned
 * into design points through the letterbox. A failure in open leaves its reason in error_, and the
 * destructor frees whatever had been made by then.
 */
#include "engine/backend/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/Key.h"
#include "engine/platform/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Used when the Director has no design size yet; runFrame switches to the real one once it is set.
constexpr Size kDefaultDesignSize{320, 568};

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    // The order matters: the Director lets go first, then the engine's renderer goes, then the SDL
    // renderer it draws with, then the window, and video last.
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
    // Set right after the start succeeds, so the destructor balances it even when a later step
    // fails.
    videoStarted_ = true;
    if (SDL_GetNumVideoDisplays() < 1) {
        error_ = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Without a real display SDL falls back to drivers that show nothing; a window there
    // would run unseen, so they count only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // If SDL picks "offscreen" by itself, opening fails; if the hint or its environment variable
    // names that driver, in any letter case, it is accepted.
    if ((driver == "offscreen" || driver == "dummy") &&
        (!requested || SDL_strcasecmp(requested, driver.c_str()) != 0)) {
        error_ = "no display (only SDL's " + driver + " video driver is available)";
        return false;
    }
    // With high DPI allowed, the drawing area can have more pixels than the window has units,
    // hence the conversion in toDesignPoints.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (!options.iconFile.empty())
        setIcon(options.iconFile);
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to drawing in software when no accelerated renderer can be made.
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

void SdlBackend::setIcon(const std::string& file) {
    Image icon = Image::decodeFile(file);
    // An icon that cannot be decoded is skipped, and the window opens without it.
    if (icon.isEmpty())
        return;
    // The surface only borrows these bytes, so they must live until it is freed. SDL keeps its own
    // copy for the window.
    std::vector<uint8_t> pixels = icon.getPixels();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.getWidth(), icon.getHeight(), 32,
                                           icon.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

int SdlBackend::run(Application& application) {
    // The result serves as an exit code: 1 when there is no window or the launch is refused, 0
    // once the loop has ended.
    if (!window_)
        return 1;
    if (!launch(application))
        return 1;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdlRenderer_, &info);
    // Asks what the renderer really does, as the software fallback is made without vsync; runLoop
    // then sleeps between frames itself.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Read after launch, so the time spent loading does not count towards the first frame.
    lastFrameCounter_ = SDL_GetPerformanceCounter();
    running_ = true;
    runLoop();
    return 0;
}

bool SdlBackend::step() {
    SDL_Event event;
    // Takes in all waiting events before the frame, so input acts in that same frame. A quit ends
    // this at once and no further frame is drawn.
    while (running_ && SDL_PollEvent(&event))
        handleEvent(event);
    if (!running_)
        return false;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 now = SDL_GetPerformanceCounter();
    // The cap keeps a long pause from reaching the game as one huge time step.
    const float dt =
        std::min(static_cast<float>((now - lastFrameCounter_) / ticksPerSecond), kMaxFrameTime);
    // Takes the real time, not the capped one, so what lies above the cap is dropped and not made
    // up later.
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
            handleKey(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // mouseDown_ pairs each touch down with one end: a repeated press, another button or a
            // release without a press is left out.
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
        case SDL_MOUSEWHEEL: {
            if (event.wheel.y == 0)
                break;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports its values reversed; negating them makes both kinds count
            // the same way.
            const int notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            wheel(toDesignPoints(x, y), static_cast<float>(notches));
            break;
        }
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        default:
            break;
    }
}

void SdlBackend::handleKey(const SDL_Event& event) {
    const SDL_Keycode code = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    // Handled before the game keys, and repeats return here too, so holding Alt+Enter never
    // reaches the game as Enter.
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        if (!event.key.repeat)
            toggleFullscreen();
        return;
    }
    if (event.key.repeat)
        return;
    switch (code) {
        // Goes straight to the dispatcher, whereas Escape first looks for a Back target on the
        // screen.
        case SDLK_AC_BACK:
            backKey();
            break;
        case SDLK_ESCAPE:
            pressKey(Key::Escape);
            break;
        case SDLK_BACKSPACE:
            pressKey(Key::Backspace);
            break;
        case SDLK_SPACE:
            pressKey(Key::Space);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            pressKey(Key::Enter);
            break;
        default:
            break;
    }
}

void SdlBackend::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // Losing the focus is not leaving: a desktop game behind another window keeps
        // running and drawing, and coming back to it asks nothing of the server.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // More than one of these events may arrive for one change; enterBackground ignores the
            // second.
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            enterForeground();
            break;
        // SDL sends this for any change of size, whether made by the user or by the program.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateFrameSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button held when the focus went never hears its release; let it go unpressed.
            if (mouseDown_) {
                // With the flag cleared, a late release is ignored and does not end a touch
                // already cancelled.
                mouseDown_ = false;
                touchCancel();
            }
            break;
        default:
            break;
    }
}

void SdlBackend::toggleFullscreen() {
    if (!window_)
        return;
    // Zero returns to a plain window; the desktop mode keeps the screen's resolution.
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    updateFrameSize();
}

bool SdlBackend::isFullscreen() const {
    // The desktop mode's flag contains this bit, so the test covers it.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Mouse positions are in window coordinates, which may differ from pixels on dense screens.
Point SdlBackend::toDesignPoints(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    int pixelWidth = 0, pixelHeight = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth, &pixelHeight);
    // Zero sizes would divide by zero below or give no usable letterbox.
    if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0)
        return {};
    // The letterbox is worked out in output pixels, so the position is scaled to those first: in a
    // window 800 wide with 1600 pixels, x 100 becomes 200.
    const Letterbox box = Letterbox::fit(renderer_->getDesignSize(), pixelWidth, pixelHeight);
    return box.toDesign(
        {static_cast<float>(x) * pixelWidth / width, static_cast<float>(y) * pixelHeight / height});
}

void SdlBackend::updateFrameSize() {
    int width = 0, height = 0;
    // Measured in output pixels, not window units, so dense screens report their full size.
    SDL_GetRendererOutputSize(sdlRenderer_, &width, &height);
    setFrameSize(width, height);
}

}  // namespace engine
