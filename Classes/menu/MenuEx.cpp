/*
 * Tests where a touch begins against the view rectangle and passes it to the ordinary menu
 * handling only when it lies inside.
 */
#include "menu/MenuEx.h"

#include "engine/input/Touch.h"

MenuEx* MenuEx::create() {
    auto* menu = new MenuEx();
    return engine::finishCreate(menu, menu->init());
}

bool MenuEx::touchBegan(engine::Touch* touch) {
    bool checking = viewRect_.size.width != 0 && viewRect_.size.height != 0;
    if (checking && !viewRect_.containsPoint(touch->getLocation()))
        return false;
    return engine::Menu::touchBegan(touch);
}
