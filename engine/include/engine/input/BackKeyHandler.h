#pragma once

namespace engine {

// Registered with the BackKeyDispatcher; told of every press of the back key.
class BackKeyHandler {
  public:
    virtual ~BackKeyHandler() = default;
    virtual void backKeyPressed() = 0;
};

}  // namespace engine
