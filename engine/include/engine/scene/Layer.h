#pragma once

#include "engine/input/BackKeyHandler.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode {
    // The layer sees every touch that reaches it and never swallows.
    AllAtOnce,
    // The layer takes part in a touch only when touchBegan claims it.
    OneByOne,
};

// A window-sized node that takes touches and the back key. While it runs with touch
// enabled it is registered with the Director's touch dispatcher; with the back key
// enabled, with its back-key dispatcher. It unregisters on exit.
class Layer : public Node, public TouchHandler, public BackKeyHandler {
  public:
    static Layer* create();
    ~Layer() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Lower goes first. Changing it, the swallowing or the mode of a registered layer
    // registers it again through registerTouchHandler().
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // Registers with the touch dispatcher using the layer's priority, swallowing and
    // mode; called on enter and when touch gets enabled. Override to register with
    // other settings; the layer unregisters itself on exit and when touch is disabled.
    virtual void registerTouchHandler();

    // The default handlers ignore the touch (touchBegan claims nothing).
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void backKeyPressed() override;

  protected:
    Layer() = default;

  private:
    void reregisterTouches();

    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    bool backKeyEnabled_ = false;
};

}  // namespace engine
