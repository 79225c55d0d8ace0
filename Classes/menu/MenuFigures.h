#pragma once

namespace engine {
class Sprite;
}

// Still pictures of the hero, a companion, a slot mark and the tutorial pointer for the menu
// pages, taken from the same sheet frames and pictures as the battle's figures.
namespace MenuFigures {

engine::Sprite* hero(int color);
engine::Sprite* companion(int abilityType);
engine::Sprite* slotMark(int kind);
// Pointing down for direction 2, turned clockwise by a quarter per step.
engine::Sprite* arrow(int direction);

}  // namespace MenuFigures
