/*
 * Builds a row with an icon, a name and a price, placed by fractions of the background's width so
 * that they follow the picture's size. The price is not known at creation: its label starts empty
 * and setPrice fills it later, finding it by tag.
 */
#include "menu/PurchaseBtn.h"

#include "engine/render/Sprite.h"
#include "menu/MenuItemImageEx.h"
#include "menu/ScaleLabelBMFont.h"

namespace {

// Name and price share the row: each is squeezed to its own part of it.
constexpr float kLabelX = 0.25f;
constexpr float kLabelWidth = 0.45f;
// The price ends this far inside the row's right edge, clear of its frame.
constexpr float kPriceInset = 14;
// On a row 300 wide the name may run from 75 to 210 and the price from 214 to 286. The two parts
// stay apart while the row is wider than about 234.
constexpr float kPriceWidth = 0.24f;
constexpr float kIconX = 0.1f;

}  // namespace

PurchaseBtn* PurchaseBtn::create(engine::Ref* target, engine::MenuHandler selector,
                                 const std::string& text) {
    auto* button = new PurchaseBtn();
    return engine::finishCreate(button, button->initWithTarget(target, selector, text));
}

bool PurchaseBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                 const std::string& text) {
    if (!initWithFiles(kPicture, kPicture, kPicture, makeCallback(target, selector)))
        return false;
    // All three states share one picture, so the opacity is what sets the pressed row apart.
    if (engine::Node* selected = getSelectedImage())
        selected->setOpacity(MenuItemImageEx::kSelectedOpacity);
    engine::Size size = getContentSize();
    ScaleLabelBMFont::addTo(this, text, "LevelUp.fnt", kLabelWidth * size.width, 1,
                            {kLabelX * size.width, 0.5f * size.height}, kLabelTag, true);
    // Anchored at the middle of its right edge, so a longer price grows to the left and its end
    // stays put.
    if (ScaleLabelBMFont* price = ScaleLabelBMFont::addTo(
            this, "", "LevelUp.fnt", kPriceWidth * size.width, 1,
            {size.width - kPriceInset, 0.5f * size.height}, kPriceTag, false))
        price->setAnchorPoint(engine::Point(1, 0.5f));
    if (engine::Sprite* icon = engine::Sprite::create("Icon_Jewel.png")) {
        icon->setPosition(kIconX * size.width, 0.5f * size.height);
        addChild(icon, 1, kIconTag);
    }
    return true;
}

void PurchaseBtn::setPrice(const std::string& price) {
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(kPriceTag)))
        label->setString(price);
}
