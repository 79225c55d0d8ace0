/*
 * Gives the settings pages their common base: init() adds one empty menu under kMenuTag, and
 * addRow() and addItem() find it again by that tag. A page must therefore run this init() before
 * it adds rows.
 */
#include "menu/SettingPageLayer.h"

#include "engine/ui/Menu.h"
#include "menu/SettingBtn.h"
#include "shell/LocalizedString.h"

bool SettingPageLayer::init() {
    if (!engine::Layer::init())
        return false;
    engine::Menu* rows = engine::Menu::create();
    rows->setPosition(0, 0);
    addChild(rows, 1, kMenuTag);
    return true;
}

engine::Menu* SettingPageLayer::menu() {
    return dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag));
}

engine::MenuItem* SettingPageLayer::addRow(int row, int tag, const char* textKey, const char* icon,
                                           engine::MenuHandler handler) {
    // Null when the button could not be made, so a caller that goes on to change the row has to
    // test the result.
    SettingBtn* button = SettingBtn::create(this, handler, LocalizedString(textKey, ""), icon);
    if (button)
        addItem(button, row, tag);
    return button;
}

void SettingPageLayer::addItem(engine::MenuItem* item, int row, int tag) {
    if (engine::Menu* rows = menu()) {
        item->setPosition(SettingBtn::rowPosition(row));
        rows->addChild(item, 1, tag);
    }
}
