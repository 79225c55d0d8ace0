/*
 * Builds a general menu row with a text and, if asked for, an icon, and works out where such rows
 * stand on a page. The icon argument picks the layout: null centres the text, otherwise the text
 * is left-aligned from a quarter of the width to leave room for the picture.
 */
#include "menu/SettingBtn.h"

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "menu/MenuItemImageEx.h"
#include "menu/ScaleLabelBMFont.h"

namespace {

constexpr float kLabelWidth = 250;
constexpr float kIconX = 30;
constexpr float kIconMaxWidth = 50;
constexpr float kTopMargin = 70;

}  // namespace

SettingBtn* SettingBtn::create(engine::Ref* target, engine::MenuHandler selector,
                               const std::string& text, const char* icon) {
    auto* button = new SettingBtn();
    return engine::finishCreate(button, button->initWithTarget(target, selector, text, icon));
}

bool SettingBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                const std::string& text, const char* icon) {
    if (!initWithFiles(kPicture, kPicture, kPicture, makeCallback(target, selector)))
        return false;
    MenuItemImageEx::applyButtonLook(this);
    engine::Size size = getContentSize();
    if (!icon) {
        ScaleLabelBMFont::addTo(this, text, "LevelUp.fnt", kLabelWidth, 1,
                                {size.width / 2, size.height / 2}, kLabelTag, false);
        return true;
    }
    ScaleLabelBMFont::addTo(this, text, "LevelUp.fnt", kLabelWidth, 1,
                            {0.25f * size.width, 0.5f * size.height}, kLabelTag, true);
    if (engine::Sprite* sprite = engine::Sprite::create(icon)) {
        float width = sprite->getContentSize().width;
        // Only wide icons shrink: 80 wide gets scale 0.625, while one of 50 or less keeps its
        // size.
        if (width > kIconMaxWidth)
            sprite->setScale(kIconMaxWidth / width);
        sprite->setPosition(kIconX, 0.5f * size.height);
        addChild(sprite, 1, kIconTag);
    }
    return true;
}

engine::Point SettingBtn::rowPosition(int row) {
    // A throwaway button made only to measure the row picture; a null target and selector do, as
    // it is never added to a menu here. If it cannot be made the height counts as 0 and every row
    // gets the same position.
    SettingBtn* probe = create(nullptr, nullptr, "", nullptr);
    float height = probe ? probe->getContentSize().height : 0;
    engine::Size window = engine::Director::instance().getWinSize();
    // Gives the row's centre, with row 0 at the top: in a window 480 high with rows of 48, row 2
    // is at 480 - 70 - 96 - 24 = 290.
    return {window.width / 2, window.height - kTopMargin - height * row - height / 2};
}
