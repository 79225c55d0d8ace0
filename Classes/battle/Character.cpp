/*
 * Makes a party member by handing its version, direction and level text to FigureSprite, which
 * does the drawing.
 */
#include "battle/Character.h"

#include <string>

#include "data/GameModel.h"

Character* Character::create(charaVersion version, charaDirection direction, bool animate) {
    auto* character = new Character();
    return engine::finishCreate(character, character->init(version, direction, animate));
}

bool Character::init(charaVersion version, charaDirection direction, bool animate) {
    // Stored levels count from zero, so 0 reads "Lv.1". An animated figure gets no text, as
    // initFigure() returns before it makes the label.
    std::string level =
        animate ? "" : "Lv." + std::to_string(GameModel::getPartyLevel(version) + 1);
    return initFigure("Character", version, direction, animate, level);
}

bool Character::checkTouched(const engine::Point& point) {
    return isInside(point, getContentSize());
}

nlohmann::ordered_json Character::describeState() const {
    return {{"version", version_}, {"diraction", direction_}};
}
