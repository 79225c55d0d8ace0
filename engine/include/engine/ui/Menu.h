#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

// Holds MenuItems and presses them. While running it is a targeted touch handler at
// priority kDefaultTouchPriority that swallows the touches it claims, one at a time:
// a touch that lands on an enabled, visible item selects it; lifting the finger over
// the selected item activates it; a touch that slides off the item, onto another or
// further than kSlideCancelDistance lets it go, as does a cancelled touch. A touch that
// finds no item is refused.
class Menu : public Layer {
  public:
    static constexpr int kDefaultTouchPriority = -128;
    // In design points: a finger that moves further from where it landed is dragging.
    static constexpr float kSlideCancelDistance = 10;

    static Menu* create();
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    ~Menu() override;
    bool init() override;
    virtual bool initWithItems(std::initializer_list<MenuItem*> items);

    // A disabled menu refuses every touch; its items keep their own enabled state.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item the current touch has selected, or null.
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

  protected:
    Menu() = default;
    // The topmost enabled, visible item whose rectangle holds the touch, or null.
    virtual MenuItem* itemForTouch(const Touch* touch) const;

  private:
    bool isShownOnScreen() const;
    void select(MenuItem* item);
    // Forgets the touch; returns the item it had selected, still retained.
    MenuItem* endTracking();
    void cancelTracking();

    MenuItem* selectedItem_ = nullptr;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
