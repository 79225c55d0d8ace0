#pragma once

#include <string>

#include "engine/ui/MenuItemImage.h"

namespace engine {
class Sprite;
}

// An image button with the game's look: one picture for every state, drawn at
// opacity 155 while pressed and tinted grey while disabled.
class MenuItemImageEx : public engine::MenuItemImage {
  public:
    static constexpr uint8_t kSelectedOpacity = 155;
    // Points from a row's left edge to where its icon may start, inside the rounded frame.
    static constexpr float kRowIconInset = 10;
    static constexpr engine::Color3B kDisabledColor{155, 155, 155};

    static MenuItemImageEx* create(const std::string& picture, engine::Ref* target,
                                   engine::MenuHandler selector);
    using engine::MenuItemImage::initWithTarget;
    virtual bool initWithTarget(const std::string& picture, engine::Ref* target,
                                engine::MenuHandler selector);

    // Gives any image item the game's pressed and disabled looks.
    static void applyButtonLook(engine::MenuItemImage* item);
    // Puts a row's icon at the left of the item, 0.075 of its width in, halfway up, scaled
    // down to `maxHeight` when it is taller.
    static void addRowIcon(engine::MenuItemImage* item, engine::Sprite* icon, float maxHeight,
                           int tag);

  protected:
    MenuItemImageEx() = default;
};
