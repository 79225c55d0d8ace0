/*
 * Puts together a list button from a frame picture, an area background and a width-limited title,
 * then lets subclasses add marks. initListBtn has to run before addIcon, which looks up the title
 * by its tag to narrow it.
 */
#include "menu/ListBtn.h"

#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/render/Sprite.h"
#include "menu/MenuItemImageEx.h"
#include "menu/ScaleLabelBMFont.h"

namespace {

constexpr float kTitleWidth = 260;
constexpr float kIconInset = 0.35f;

}  // namespace

bool ListBtn::initListBtn(engine::Ref* target, engine::MenuHandler selector, int area,
                          const std::string& title) {
    if (!initWithFiles(kPicture, kPicture, kPicture, makeCallback(target, selector)))
        return false;
    MenuItemImageEx::applyButtonLook(this);
    engine::Size size = getContentSize();
    engine::Point centre(size.width / 2, size.height / 2);
    if (engine::Sprite* background =
            engine::Sprite::create("StageBtnBg_" + std::to_string(area) + ".png")) {
        background->setPosition(centre);
        addChild(background, 1, kBackgroundTag);
    }
    if (ScaleLabelBMFont* label = ScaleLabelBMFont::create(title, "LevelUp.fnt", kTitleWidth, 1)) {
        label->setPosition(centre);
        addChild(label, 1, kTitleTag);
    }
    return true;
}

engine::Node* ListBtn::addIcon(const char* picture, int tag, bool fromRight) {
    engine::Sprite* icon = engine::Sprite::create(picture);
    if (!icon)
        return nullptr;
    // An icon 40 wide gets an inset of 14, so its centre lies 14 inside the edge and 6 of its
    // width stick out.
    float inset = kIconInset * icon->getContentSize().width;
    engine::Size size = getContentSize();
    icon->setPosition(fromRight ? size.width - inset : inset, size.height / 2);
    addChild(icon, 1, tag);
    // The centred title is squeezed to stay clear of the icon, so a long area name is not
    // written over by the new, cleared or boss mark.
    if (auto* title = dynamic_cast<ScaleLabelBMFont*>(getChildByTag(kTitleTag))) {
        // The space is taken off both sides because the title is centred. On a button 300 wide
        // that icon reaches 34 inwards, leaving 300 - 68 = 232, less than the 260 allowed. The
        // limit only ever shrinks, so a second, smaller icon cannot widen the title again.
        float clear = size.width - 2 * (inset + icon->getContentSize().width / 2);
        if (clear > 0 && clear < title->getLimitWidth()) {
            title->setLimitWidth(clear);
            title->updateLabel();
        }
    }
    return icon;
}

void ListBtn::selected() {
    engine::MenuItemImage::selected();
    // The bounce ends at the absolute scale 1.0, so quick repeated presses cannot leave the button
    // enlarged.
    runAction(engine::Sequence::create(engine::ScaleBy::create(0.05f, 1.1f),
                                       engine::ScaleTo::create(0.2f, 1.0f)));
}
