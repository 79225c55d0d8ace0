#include "MenuItemImageEx.h"

MenuItemImageEx* MenuItemImageEx::create(const std::string& picture, engine::Ref* target,
                                         engine::MenuHandler selector) {
    auto* item = new MenuItemImageEx();
    return engine::finishCreate(item, item->initWithTarget(picture, target, selector));
}

bool MenuItemImageEx::initWithTarget(const std::string& picture, engine::Ref* target,
                                     engine::MenuHandler selector) {
    if (!initWithFiles(picture, picture, picture, makeCallback(target, selector)))
        return false;
    applyButtonLook(this);
    return true;
}

void MenuItemImageEx::applyButtonLook(engine::MenuItemImage* item) {
    if (engine::Node* selected = item->getSelectedImage())
        selected->setOpacity(kSelectedOpacity);
    if (engine::Node* disabled = item->getDisabledImage())
        disabled->setColor(kDisabledColor);
}
