/*
 * Makes a list row for one area, with its numbered name as the title and an icon that tells
 * whether the area is cleared.
 */
#include "menu/AreaBtn.h"

#include <cstdio>

#include "data/GameModel.h"
#include "engine/base/String.h"

AreaBtn* AreaBtn::create(engine::Ref* target, engine::MenuHandler selector, int area) {
    auto* button = new AreaBtn();
    return engine::finishCreate(button, button->initWithTarget(target, selector, area));
}

bool AreaBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector, int area) {
    engine::String* name = GameModel::getAreaDataName(area);
    char title[256];
    // Areas count from 0 but are shown from 1: area 0 gives "Stage1. " and its name. Longer titles
    // are cut at 255 bytes.
    std::snprintf(title, sizeof title, "Stage%d. %s", area + 1, name ? name->getCString() : "");
    if (!initListBtn(target, selector, area, title))
        return false;
    areaNum_ = area;
    bool cleared = GameModel::getAreaDataClearFlag(area);
    addIcon(cleared ? "Icon_Stage_Clear.png" : "Icon_Stage_New.png", kMarkTag, false);
    return true;
}

nlohmann::ordered_json AreaBtn::describeState() const {
    // Asks for the flag anew, whereas the icon keeps the state from when the row was made.
    return {{"areaNum", areaNum_}, {"cleared", GameModel::getAreaDataClearFlag(areaNum_)}};
}
