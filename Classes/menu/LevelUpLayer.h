#pragma once

#include <cstdint>
#include <functional>

#include "ZelkAlertView.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

// A page of buttons that each buy a level, for gold or jewels, with a first free level
// shown by a tutorial: the slot page and the party page.
class LevelUpLayer : public engine::Layer {
  public:
    static constexpr int kMenuTag = 2;
    static constexpr int kButtonTag = 1;
    static constexpr int kArrowTag = 3;

    // The page's buttons and the menu's tabs together.
    void setControll(bool on);
    void alertCallBack();

  protected:
    LevelUpLayer() = default;

    engine::Menu* menu();
    // Adds the button of row `row`, counted from the top of the page.
    void addButton(engine::MenuItem* button, int row, float rowHeight);
    // Every button enabled, or only those `keep` accepts.
    void enableButtons(const std::function<bool(engine::MenuItem*)>& keep);
    void addArrow(int direction, float y);
    // Shows the tutorial's next step over the page, which is locked until it is closed.
    void tutorialStep(const char* textKey, AlertCallback next);
    // Takes `price` from the balance stored under `key` when it holds at least that much
    // and says so; otherwise refuses with `shortKey`. Either way the page stays locked until
    // the alert is closed.
    bool pay(const char* key, int64_t price, const char* doneKey, const char* shortKey);
};
