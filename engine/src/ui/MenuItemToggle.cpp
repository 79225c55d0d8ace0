/*
 * Holds several alternative menu items but keeps just the selected one attached as a child, so the
 * toggle looks and measures like that item. Activating it steps to the next item and then runs the
 * base class activation. Index changes go through setSelectedIndex() to showSelectedItem(), which
 * swaps the child and carries the pressed look across.
 */
#include "engine/ui/MenuItemToggle.h"

#include <utility>

namespace engine {

MenuItemToggle* MenuItemToggle::create(Ref* target, MenuHandler handler,
                                       std::initializer_list<MenuItem*> items) {
    return create(makeCallback(target, handler), items);
}

MenuItemToggle* MenuItemToggle::create(MenuCallback callback,
                                       std::initializer_list<MenuItem*> items) {
    auto* toggle = new MenuItemToggle();
    return finishCreate(toggle, toggle->initWithItems(std::move(callback), items));
}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : subItems_)
        item->release();
}

bool MenuItemToggle::initWithItems(MenuCallback callback, std::initializer_list<MenuItem*> items) {
    if (!MenuItem::initWithCallback(std::move(callback)))
        return false;
    for (MenuItem* item : items) {
        if (item)
            addSubItem(item);
    }
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    // This reference keeps an item alive while it is detached from the toggle; the destructor
    // gives it back.
    item->retain();
    item->setEnabled(isEnabled());
    subItems_.push_back(item);
    // Before the first item there was nothing to show, so the child is attached here. Later items
    // wait until their index is selected.
    if (subItems_.size() == 1)
        showSelectedItem();
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= subItems_.size() || index == selectedIndex_)
        return;
    selectedIndex_ = index;
    showSelectedItem();
}

// The toggle takes the shown item's size and holds it centred.
void MenuItemToggle::showSelectedItem() {
    MenuItem* item = getSelectedItem();
    if (item == shown_)
        return;
    if (shown_) {
        // The outgoing item drops its pressed look, or it would still have it when its turn comes
        // round again.
        if (shown_->isSelected())
            shown_->unselected();
        removeChild(shown_, false);
    }
    shown_ = item;
    if (!item)
        return;
    const Size size = item->getContentSize();
    setContentSize(size);
    item->setAnchorPoint(Point(0.5f, 0.5f));
    item->setPosition(Point(size.width / 2, size.height / 2));
    addChild(item, 0);
    if (isSelected())
        item->selected();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem())
        item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem())
        item->unselected();
}

void MenuItemToggle::activate() {
    // The index moves first, so whatever the base activation runs already sees the new item. With
    // three items, index 2 goes to (2 + 1) % 3 = 0.
    if (isEnabled() && !subItems_.empty())
        setSelectedIndex((selectedIndex_ + 1) % subItems_.size());
    MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden items are updated too, so a later swap brings in one whose state matches the toggle.
    for (MenuItem* item : subItems_)
        item->setEnabled(enabled);
}

}  // namespace engine
