#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/Node.h"
#include "engine/ui/KeyShortcut.h"

namespace engine {

class MenuItem;

// A member function of an item's target, called with the pressed item.
using MenuHandler = void (Ref::*)(Ref* sender);
using MenuCallback = std::function<void(MenuItem* item)>;

// Turns `&SomeLayer::pressBtn` into a MenuHandler.
template <typename T>
MenuHandler menuHandler(void (T::*handler)(Ref*)) {
    static_assert(std::is_base_of_v<Ref, T>, "menu handlers are member functions of Ref classes");
    return static_cast<MenuHandler>(handler);
}

// Something a Menu can press. Its touch area is its bounding box in the menu's space.
// A key shortcut lets the desktop's keyboard press it too, while it is enabled.
class MenuItem : public Node, public KeyShortcutTarget {
  public:
    static MenuItem* create();
    // The target is not retained: it is normally the layer that owns the menu.
    static MenuItem* create(Ref* target, MenuHandler handler);
    static MenuItem* create(MenuCallback callback);
    bool init() override;
    virtual bool initWithTarget(Ref* target, MenuHandler handler);
    virtual bool initWithCallback(MenuCallback callback);

    // The callback that calls `handler` on `target`; empty when either is null.
    static MenuCallback makeCallback(Ref* target, MenuHandler handler);
    void setTarget(Ref* target, MenuHandler handler);
    void setCallback(MenuCallback callback);

    // The menu calls these as the finger lands on, leaves or lifts off the item.
    virtual void selected();
    virtual void unselected();
    // Calls the callback when the item is enabled.
    virtual void activate();

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // The touch area in the parent's (the menu's) coordinates.
    Rect rect() const { return boundingBox(); }

    void setKeyShortcut(KeyShortcut shortcut) { keyShortcut_ = shortcut; }
    KeyShortcut getKeyShortcut() const override;
    // The centre of the item.
    Point getKeyShortcutPoint() const override;

  protected:
    MenuItem() = default;

  private:
    MenuCallback callback_;
    KeyShortcut keyShortcut_ = KeyShortcut::None;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
