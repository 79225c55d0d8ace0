/*
 * Makes sprites by building a frame name from a number, so companion(3) asks for
 * "Character_3_1_0.png"; the arrow is one picture, rotated.
 */
#include "MenuFigures.h"

#include <string>

#include "engine/render/Sprite.h"

namespace MenuFigures {

engine::Sprite* hero(int color) {
    return engine::Sprite::createWithSpriteFrameName("Player_" + std::to_string(color) +
                                                     "_1_0.png");
}

engine::Sprite* companion(int abilityType) {
    return engine::Sprite::createWithSpriteFrameName("Character_" + std::to_string(abilityType) +
                                                     "_1_0.png");
}

engine::Sprite* slotMark(int kind) {
    return engine::Sprite::createWithSpriteFrameName("Slot_Mark_" + std::to_string(kind) + ".png");
}

engine::Sprite* arrow(int direction) {
    engine::Sprite* sprite = engine::Sprite::create("Icon_Arrow.png");
    // Direction 0 leaves the picture as drawn, and 3 turns it by 270 degrees; a missing picture is
    // returned as null.
    if (sprite)
        sprite->setRotation(direction * 90.0f);
    return sprite;
}

}  // namespace MenuFigures
