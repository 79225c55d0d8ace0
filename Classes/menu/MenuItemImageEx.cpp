/*
 * Builds image buttons from a single picture whose pressed and disabled looks come from opacity
 * and tint, offers those looks to other image items as well, and fits icons into menu rows.
 */
#include "menu/MenuItemImageEx.h"

#include <algorithm>

#include "engine/render/Sprite.h"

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

void MenuItemImageEx::addRowIcon(engine::MenuItemImage* item, engine::Sprite* icon, float maxHeight,
                                 int tag) {
    if (!icon)
        return;
    float height = icon->getContentSize().height;
    // Only ever shrinks: an icon 80 high with a maxHeight of 40 gets scale 0.5, while one 30 high
    // keeps its scale.
    if (height > maxHeight)
        icon->setScale(maxHeight / height);
    engine::Size size = item->getContentSize();
    // Its left edge inside the row's rounded frame, whatever its width.
    const float width = icon->getContentSize().width * icon->getScaleX();
    // The centre normally sits at 7.5% of the row's width, 22.5 in a row 300 wide. A wide icon
    // moves it right, because the inset plus half the scaled width is then larger.
    icon->setPosition(std::max(0.075f * size.width, kRowIconInset + width / 2), 0.5f * size.height);
    item->addChild(icon, 1, tag);
}
