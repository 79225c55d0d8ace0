#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// What a key press stands for on the screen: Back (Escape, Backspace) presses the
// screen's back, cancel, close or pause button; Confirm (Space, Enter) its one obvious
// action (an alert's only button, the next reel to stop).
enum class KeyShortcut { None, Back, Confirm };

// A node a key presses as a finger would. Of the shown nodes answering a shortcut, the
// one drawn last (the top screen's) is tapped at its point.
class KeyShortcutTarget {
  public:
    // None while it cannot be pressed (a disabled button, reels at rest).
    virtual KeyShortcut getKeyShortcut() const = 0;
    // Where the key taps, in world points.
    virtual Point getKeyShortcutPoint() const = 0;

  protected:
    ~KeyShortcutTarget() = default;
};

}  // namespace engine
