#pragma once

#include <string>

#include "engine/ui/MenuItemImage.h"

// The look shared by the area and stage buttons: the area's picture behind a title and a
// mark that tells a cleared entry from a new one at a glance, and a bounce when pressed.
class ListBtn : public engine::MenuItemImage {
  public:
    static constexpr int kBackgroundTag = 3;
    static constexpr int kTitleTag = 5;
    static constexpr const char* kPicture = "Box_StageBtn.png";

    void selected() override;

  protected:
    ListBtn() = default;

    bool initListBtn(engine::Ref* target, engine::MenuHandler selector, int area,
                     const std::string& title);
    // The clear or new mark at x = 0.35 of its own width, or, from the right edge, another icon.
    engine::Node* addIcon(const char* picture, int tag, bool fromRight);
};
