#include "PresentGetBtn.h"

#include "MenuItemImageEx.h"
#include "SettingBtn.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kLabelMaxWidth = 200;
constexpr float kIconMaxHeight = 50;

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
    if (engine::LabelBMFont* label = engine::LabelBMFont::create(text, "LevelUp.fnt")) {
        float width = label->getContentSize().width;
        if (width > kLabelMaxWidth)
            label->setScale(kLabelMaxWidth / width);
        label->setPosition(0.55f * size.width, 0.5f * size.height);
        addChild(label, 1, kLabelTag);
    }
    MenuItemImageEx::addRowIcon(this, engine::Sprite::create("Icon_Jewel.png"), kIconMaxHeight,
                                kIconTag);
    return true;
}

nlohmann::ordered_json PresentGetBtn::describeState() const {
    return {{"presentId", presentId_}, {"presentNum", presentNum_}};
}
