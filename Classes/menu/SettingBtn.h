#pragma once

#include <string>

#include "engine/ui/MenuItemImage.h"

// A row of the settings and treasure pages: a text, with or without an icon before it.
class SettingBtn : public engine::MenuItemImage {
  public:
    static constexpr int kIconTag = 3;
    static constexpr int kLabelTag = 5;
    static constexpr const char* kPicture = "Box_MessageBtn.png";

    // `icon` may be null: the text is then centred.
    static SettingBtn* create(engine::Ref* target, engine::MenuHandler selector,
                              const std::string& text, const char* icon);
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                const std::string& text, const char* icon);

    // The centre of row `row` of a settings page, counted from the top.
    static engine::Point rowPosition(int row);

  protected:
    SettingBtn() = default;

  private:
    using engine::MenuItemImage::initWithTarget;
};
