/*
 * Implements the basic menu entry: a node with a call-back and flags for enabled and selected. The
 * create and init variants all end in initWithCallback(), and a target with a handler is first
 * wrapped into a call-back.
 */
#include "engine/ui/MenuItem.h"

#include <utility>

namespace engine {

MenuItem* MenuItem::create() {
    auto* item = new MenuItem();
    return finishCreate(item, item->init());
}

MenuItem* MenuItem::create(Ref* target, MenuHandler handler) {
    auto* item = new MenuItem();
    return finishCreate(item, item->initWithTarget(target, handler));
}

MenuItem* MenuItem::create(MenuCallback callback) {
    auto* item = new MenuItem();
    return finishCreate(item, item->initWithCallback(std::move(callback)));
}

bool MenuItem::init() {
    return initWithCallback(nullptr);
}

// A missing target or handler does not fail the creation; the item just has no action.
bool MenuItem::initWithTarget(Ref* target, MenuHandler handler) {
    return initWithCallback(makeCallback(target, handler));
}

// An item fades and tints as a whole: its opacity and colour reach its images and labels.
bool MenuItem::initWithCallback(MenuCallback callback) {
    if (!Node::init())
        return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setCallback(std::move(callback));
    return true;
}

MenuCallback MenuItem::makeCallback(Ref* target, MenuHandler handler) {
    if (!target || !handler)
        return nullptr;
    // The target is captured as a bare pointer and not retained, so it must outlive its use by the
    // item.
    return [target, handler](MenuItem* item) { (target->*handler)(item); };
}

void MenuItem::setTarget(Ref* target, MenuHandler handler) {
    callback_ = makeCallback(target, handler);
}

void MenuItem::setCallback(MenuCallback callback) {
    callback_ = std::move(callback);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // The callback may remove the item (a page switch does); it must live to the end of the call.
    retain();
    // The call runs on a copy, because the handler may set a new call-back and so destroy the
    // function being executed.
    MenuCallback callback = callback_;
    callback(this);
    release();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

KeyShortcut MenuItem::getKeyShortcut() const {
    // A disabled item reports no shortcut but keeps the stored one for later.
    return enabled_ ? keyShortcut_ : KeyShortcut::None;
}

Point MenuItem::getKeyShortcutPoint() const {
    const Size size = getContentSize();
    // The centre of the item: for 80 x 40 this is (40, 20), then converted to world space.
    return convertToWorldSpace(Point(size.width / 2, size.height / 2));
}

}  // namespace engine
