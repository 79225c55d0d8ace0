/*
 * Builds a row button from one background picture, a jewel icon and a line of text. The icon goes
 * in first, because its final position and scale decide where the text may start; the text is then
 * centred in the room that is left. The present's id and number play no part in the drawing and
 * only come out again through describeState.
 */
#include "menu/PresentGetBtn.h"

#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "menu/MenuItemImageEx.h"
#include "menu/SettingBtn.h"

namespace {

constexpr float kIconMaxHeight = 36;
// The text fills the room between the icon and the row's frame, shrinking only past it.
constexpr float kIconGap = 4;
constexpr float kFrameInset = 10;

}  // namespace

PresentGetBtn* PresentGetBtn::create(engine::Ref* target, engine::MenuHandler selector,
                                     const std::string& text) {
    auto* button = new PresentGetBtn();
    return engine::finishCreate(button, button->initWithTarget(target, selector, text));
}

bool PresentGetBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                   const std::string& text) {
    const char* picture = SettingBtn::kPicture;
    if (!initWithFiles(picture, picture, picture, makeCallback(target, selector)))
        return false;
    MenuItemImageEx::applyButtonLook(this);
    engine::Size size = getContentSize();
    MenuItemImageEx::addRowIcon(this, engine::Sprite::create("Icon_Jewel.png"), kIconMaxHeight,
                                kIconTag);
    float left = kFrameInset;
    // Without an icon the text may start at the frame inset. Otherwise an icon centred at 30, 40
    // wide at scale 0.9, ends at 48, so the text starts at 52.
    if (engine::Node* icon = getChildByTag(kIconTag))
        left =
            icon->getPositionX() + icon->getContentSize().width * icon->getScaleX() / 2 + kIconGap;
    const float right = size.width - kFrameInset;
    if (engine::LabelBMFont* label = engine::LabelBMFont::create(text, "LevelUp.fnt")) {
        const float width = label->getContentSize().width;
        // Shrinks both axes alike: a text 250 wide in a room of 200 gets scale 0.8.
        if (width > right - left)
            label->setScale((right - left) / width);
        label->setPosition((left + right) / 2, 0.5f * size.height);
        addChild(label, 1, kLabelTag);
    }
    return true;
}

nlohmann::ordered_json PresentGetBtn::describeState() const {
    return {{"presentId", presentId_}, {"presentNum", presentNum_}};
}
