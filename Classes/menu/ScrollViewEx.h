#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/ScrollView.h"

class MenuEx;

// A scrolling list that comes before every menu and passes taps, not drags, to the buttons
// inside it: a finger lifted less than 10 points from where it landed presses the button.
class ScrollViewEx : public engine::ScrollView {
  public:
    static constexpr int kTouchPriority = -999;
    static constexpr float kTapDistance = 10;

    static ScrollViewEx* create();
    bool init() override;

    void setMenu(MenuEx* menu) { menu_ = menu; }
    MenuEx* getMenu() const { return menu_; }

    void registerTouchHandler() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

  protected:
    ScrollViewEx() = default;

  private:
    MenuEx* menu_ = nullptr;
    engine::Point touchStart_;
    bool menuAccepted_ = false;
};
