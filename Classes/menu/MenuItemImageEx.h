#pragma once

#include <string>

#include "engine/ui/MenuItemImage.h"

// An image button with the game's look: one picture for every state, drawn at
// opacity 155 while pressed and tinted grey while disabled.
class MenuItemImageEx : public engine::MenuItemImage {
  public:
    static constexpr uint8_t kSelectedOpacity = 155;
    static constexpr engine::Color3B kDisabledColor{155, 155, 155};

    static MenuItemImageEx* create(const std::string& picture, engine::Ref* target,
                                   engine::MenuHandler selector);
    using engine::MenuItemImage::initWithTarget;
    virtual bool initWithTarget(const std::string& picture, engine::Ref* target,
                                engine::MenuHandler selector);

    // Gives any image item the game's pressed and disabled looks.
    static void applyButtonLook(engine::MenuItemImage* item);

  protected:
    MenuItemImageEx() = default;
};
