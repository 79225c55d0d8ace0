/*
 * Implements a layer that turns touches into presses of its menu items. A touch that begins on an
 * item selects it and starts tracking; moving away, cancelling or leaving the screen lets it go,
 * and only a release on the same item activates it. The selected item is retained throughout, so
 * it can be removed from the menu in the middle of a touch.
 */
#include "engine/ui/Menu.h"

#include "engine/input/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    auto* menu = new Menu();
    return finishCreate(menu, menu->init());
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    auto* menu = new Menu();
    return finishCreate(menu, menu->initWithItems(items));
}

Menu::~Menu() {
    if (selectedItem_)
        selectedItem_->release();
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(std::initializer_list<MenuItem*> items) {
    if (!Layer::init())
        return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        if (item)
            addChild(item);
    }
    return true;
}

// Counts for touches that begin afterwards; a press under way goes on.
void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Point local = convertToNodeSpace(touch->getLocation());
    const auto& children = getChildren();
    // Runs backwards through the z-sorted children, so the topmost of overlapping items wins. Only
    // direct children are considered.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_)
        return;
    // The old item is told while its reference is still held.
    if (selectedItem_)
        selectedItem_->unselected();
    assignRetained(selectedItem_, item);
    if (selectedItem_)
        selectedItem_->selected();
}

// Hands the menu's reference to the caller, who must release the item. The state is cleared first,
// so call-backs triggered afterwards find no press in progress.
MenuItem* Menu::endTracking() {
    tracking_ = false;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    return item;
}

bool Menu::touchBegan(Touch* touch) {
    // One press at a time: a second finger is refused while the first is tracked.
    if (tracking_ || !enabled_ || !isShownOnScreen())
        return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    tracking_ = true;
    select(item);
    return true;
}

// As on a phone, a press that slides away (onto another item, off the item, or simply
// further than a tap) is no press: the item is let go and the release activates nothing.
void Menu::touchMoved(Touch* touch) {
    if (!tracking_)
        return;
    if (itemForTouch(touch) != selectedItem_ ||
        touch->getLocation().distance(touch->getStartLocation()) > kSlideCancelDistance)
        cancelTracking();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_)
        return;
    // Looked up before unselected() runs, so that call cannot influence the hit test.
    MenuItem* underFinger = itemForTouch(touch);
    MenuItem* item = endTracking();
    if (!item)
        return;
    item->unselected();
    if (item == underFinger) {
        // The action may remove the whole menu, which has to survive until activate() returns.
        retain();
        item->activate();
        release();
    }
    item->release();
}

void Menu::touchCancelled(Touch*) {
    cancelTracking();
}

void Menu::cancelTracking() {
    if (!tracking_)
        return;
    if (MenuItem* item = endTracking()) {
        item->unselected();
        item->release();
    }
}

// The dispatcher forgets a layer that leaves, so a touch in progress ends here.
void Menu::onExit() {
    cancelTracking();
    Layer::onExit();
}

}  // namespace engine
