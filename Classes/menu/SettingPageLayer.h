#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class Menu;
}

// A settings page: one menu of rows from the top of the page down.
class SettingPageLayer : public engine::Layer {
  public:
    static constexpr int kMenuTag = 2;

    bool init() override;

  protected:
    SettingPageLayer() = default;

    engine::Menu* menu();
    // A SettingBtn row calling the page's pressBtn-like handler.
    engine::MenuItem* addRow(int row, int tag, const char* textKey, const char* icon,
                             engine::MenuHandler handler);
    void addItem(engine::MenuItem* item, int row, int tag);
};
