#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Application;

// The desktop window. The design picture is letterboxed in the window at any size and
// in fullscreen (F11 or Alt+Enter); the mouse is the finger, the keyboard gives the
// shortcuts of Backend::pressKey and the wheel scrolls. Only hiding or minimising the
// window sends the application to the background (a window without the focus keeps
// playing and drawing); closing it ends the run.
class SdlBackend : public Backend {
  public:
    struct Options {
        std::string title = "Kavosta";
        int width = 360;
        int height = 640;
        // A picture for the window's icon, by resource name; none when empty.
        std::string iconFile;
        bool fullscreen = false;
    };
    // Frames longer than this, after a stall or a stop in a debugger, count as this long.
    static constexpr float kMaxFrameTime = 0.1f;

    SdlBackend();
    ~SdlBackend() override;

    // Opens the window and its renderer: the accelerated one where there is one,
    // the software one otherwise. False when there is no display; `getError()` says why.
    bool open(const Options& options);
    bool open() { return open(Options()); }
    const std::string& getError() const { return error_; }
    // "accelerated" or "software".
    const std::string& getRendererKind() const { return rendererKind_; }

    // Launches the application and runs frames in real time until the window is
    // closed or quit() is called. Returns the process exit code. In a browser the page's
    // animation frames drive the loop and this never returns.
    int run(Application& application);
    void quit() { running_ = false; }
    bool isRunning() const { return running_; }
    // One frame: the events that arrived, then the game for the time since the last frame.
    // False once the run has ended (nothing is drawn then).
    bool step();

    // One event from SDL's queue: everything the window, mouse and keyboard do goes through
    // here, so any loop that drives the frames can hand events over.
    void handleEvent(const SDL_Event& event);
    void toggleFullscreen();
    bool isFullscreen() const;
    // A window position (SDL's mouse coordinates) as a design point, through the letterbox.
    Point toDesignPoints(int x, int y) const;

  private:
    // Calls step() once a frame until it returns false: paced on the desktop, by the
    // browser's main loop on the web.
    void runLoop();
    void handleKey(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void setIcon(const std::string& file);
    void updateFrameSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool videoStarted_ = false;
    bool running_ = false;
    bool mouseDown_ = false;
    bool vsync_ = false;
    uint64_t lastFrameCounter_ = 0;
    std::string error_;
    std::string rendererKind_;
};

}  // namespace engine
