#pragma once

namespace engine {

class Touch;

// Registered with the TouchDispatcher. A handler that returns true from touchBegan
// claims the touch and then gets its moves and its end or cancellation.
class TouchHandler {
  public:
    virtual ~TouchHandler() = default;
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) = 0;
    virtual void touchEnded(Touch* touch) = 0;
    virtual void touchCancelled(Touch* touch) = 0;
};

}  // namespace engine
