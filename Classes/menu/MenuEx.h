#pragma once

#include "engine/ui/Menu.h"

// A menu that refuses touches outside a visible rectangle, for buttons inside a
// scrolling list: a button scrolled out of view must not be pressed through the frame.
class MenuEx : public engine::Menu {
  public:
    static MenuEx* create();

    // In window coordinates; a zero width or height switches the check off.
    virtual engine::Rect getViewRect() { return viewRect_; }
    virtual void setViewRect(engine::Rect rect) { viewRect_ = rect; }

    bool touchBegan(engine::Touch* touch) override;

  protected:
    MenuEx() = default;

  private:
    engine::Rect viewRect_;
};
