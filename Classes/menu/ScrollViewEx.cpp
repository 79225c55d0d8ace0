/*
 * Shares one touch between the scrolling list and the menu inside it. The scroll view gets every
 * began, ended and cancelled call, while the menu hears of the end only if it accepted the start.
 * menuAccepted_ carries that answer from touchBegan to whichever call finishes the touch.
 */
#include "menu/ScrollViewEx.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "menu/MenuEx.h"

ScrollViewEx* ScrollViewEx::create() {
    auto* view = new ScrollViewEx();
    return engine::finishCreate(view, view->init());
}

bool ScrollViewEx::init() {
    if (!engine::ScrollView::init())
        return false;
    menuAccepted_ = false;
    return true;
}

void ScrollViewEx::registerTouchHandler() {
    engine::Director::instance().getTouchDispatcher()->addTargetedHandler(this, kTouchPriority,
                                                                          true);
}

bool ScrollViewEx::touchBegan(engine::Touch* touch) {
    touchStart_ = touch->getLocation();
    // The rectangle test comes before the menu is asked, so buttons scrolled out of view cannot
    // take a touch.
    menuAccepted_ = menu_ && getViewRect().containsPoint(touchStart_) && menu_->touchBegan(touch);
    return engine::ScrollView::touchBegan(touch);
}

void ScrollViewEx::touchEnded(engine::Touch* touch) {
    if (menuAccepted_) {
        menuAccepted_ = false;
        // Only start and end count: lifted 6 points away is a tap, 10 or more a cancel.
        if (touch->getLocation().distance(touchStart_) < kTapDistance)
            menu_->touchEnded(touch);
        else
            menu_->touchCancelled(touch);
    }
    engine::ScrollView::touchEnded(touch);
}

void ScrollViewEx::touchCancelled(engine::Touch* touch) {
    if (menuAccepted_) {
        menuAccepted_ = false;
        menu_->touchCancelled(touch);
    }
    engine::ScrollView::touchCancelled(touch);
}
