#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/MenuItem.h"

namespace engine {

// A switch made of other items, one shown at a time. Pressing it moves to the next
// item (after the last comes the first) before its callback runs, so the callback
// reads the new index. The shown item's own callback is not called.
class MenuItemToggle : public MenuItem {
  public:
    static MenuItemToggle* create(Ref* target, MenuHandler handler,
                                  std::initializer_list<MenuItem*> items);
    static MenuItemToggle* create(MenuCallback callback, std::initializer_list<MenuItem*> items);
    ~MenuItemToggle() override;
    virtual bool initWithItems(MenuCallback callback, std::initializer_list<MenuItem*> items);

    // Appended after the others; the first item added is shown.
    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return subItems_; }
    // Out-of-range indexes are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return selectedIndex_; }
    // The item shown, or null while there is none.
    MenuItem* getSelectedItem() const;

    void selected() override;
    void unselected() override;
    void activate() override;
    // Reaches every sub-item, so each shows its disabled look.
    void setEnabled(bool enabled) override;

  protected:
    MenuItemToggle() = default;

  private:
    void showSelectedItem();

    std::vector<MenuItem*> subItems_;
    unsigned selectedIndex_ = 0;
    MenuItem* shown_ = nullptr;
};

}  // namespace engine
