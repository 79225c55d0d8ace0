#include "menu/TabBtn.h"

#include <string>

#include "menu/MenuItemImageEx.h"

TabBtn* TabBtn::create(engine::Ref* target, engine::MenuHandler selector, tabBtnIndex index) {
    auto* tab = new TabBtn();
    return engine::finishCreate(tab, tab->initWithTarget(target, selector, index));
}

bool TabBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector, tabBtnIndex index) {
    std::string picture = "Icon_Tab_" + std::to_string(static_cast<int>(index)) + ".png";
    if (!initWithFiles(picture, picture, picture, makeCallback(target, selector)))
        return false;
    setAnchorPoint(engine::Point(0, 0));
    MenuItemImageEx::applyButtonLook(this);
    // The tabs' bright colours on the dark bar hide the usual grey tint: a locked tab is
    // darkened further so the one left usable stands out.
    if (engine::Node* disabled = getDisabledImage())
        disabled->setColor(kDisabledColor);
    tabBtnIndex_ = index;
    return true;
}

nlohmann::ordered_json TabBtn::describeState() const {
    return {{"tabBtnIndex", static_cast<int>(tabBtnIndex_)}};
}
