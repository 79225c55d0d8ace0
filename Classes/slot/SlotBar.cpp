/*
 * Draws a bar with a light sprite on top, which roll and stop switch on and off through its
 * opacity. init fails without the light, because both methods use that child unchecked.
 */
#include "slot/SlotBar.h"

SlotBar* SlotBar::create() {
    auto* bar = new SlotBar();
    return engine::finishCreate(bar, bar->init());
}

bool SlotBar::init() {
    if (!initWithFile("Slot_Bar_0.png"))
        return false;
    engine::Sprite* light = engine::Sprite::create("Slot_Bar_1.png");
    if (!light)
        return false;
    const engine::Size size = getContentSize();
    light->setPosition(size.width / 2, size.height / 2);
    light->setOpacity(0);
    addChild(light, 1, kLightTag);
    return true;
}

void SlotBar::roll() {
    getChildByTag(kLightTag)->setOpacity(255);
}

void SlotBar::stop() {
    getChildByTag(kLightTag)->setOpacity(0);
}
