#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/Key.h"
#include "engine/ui/KeyShortcut.h"

namespace engine {

class Application;
class Renderer;

// What the window and the headless backend share: the frame around
// Director::mainLoop and the way input and notices reach the engine.
class Backend {
  public:
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    Renderer* getRenderer() const { return renderer_; }

    // Hands the renderer to the Director, then calls the application's
    // applicationDidFinishLaunching; its result is returned.
    bool launch(Application& application);
    // One frame of `dt` seconds: clear, Director::mainLoop, present. While the
    // Director's frame loop is stopped nothing is drawn and the last frame stays.
    void runFrame(float dt);

    // The finger, in design points: began, moved and ended on the Director's dispatcher.
    void touchDown(Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void touchCancel();
    // The platform's back key (a phone's): the layers' back-key call-backs.
    void backKey();
    // A desktop key, as a shortcut for what is on the screen. Escape, and Backspace while no
    // text is being edited, tap the top screen's back, cancel, close or pause button (the
    // shown KeyShortcut::Back target drawn last) and only where there is none act as the
    // back key. Space and Enter, while no text is being edited, tap the Confirm target.
    // Nothing happens while the finger (the mouse button) is down.
    void pressKey(Key key);
    // Wheel notches at a design point, positive away from the player: the scroll view under
    // the point shows what is above (or, scrolling sideways only, to the left).
    void wheel(Point location, float notches);
    // Design points the content moves for one notch.
    static constexpr float kWheelStepPoints = 24;
    // Tell the application once per change; repeated notices are ignored.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

  protected:
    Backend() = default;
    // The backend's renderer; it must outlive the launch and every frame. A backend
    // takes it back from the Director before destroying it.
    void setRenderer(Renderer* renderer);
    void detachRenderer();
    // The frame size the Director reports, in pixels.
    void setFrameSize(int width, int height);

  private:
    bool pressShortcut(KeyShortcut shortcut);

    Application* application_ = nullptr;
    Renderer* renderer_ = nullptr;
    bool inBackground_ = false;
};

}  // namespace engine
