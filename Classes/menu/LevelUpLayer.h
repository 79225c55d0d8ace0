#pragma once

#include <cstdint>
#include <functional>

#include "Arrow.h"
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
    // The tutorial's arrow, its centre at `at` in window points.
    void addArrow(arrowDirection direction, engine::Point at);
    // Shows the tutorial's next step over the page, which is locked until it is closed.
    void tutorialStep(const char* textKey, AlertCallback next);
    // Whether the balance stored under `key` holds at least `price`, said with `doneKey`, or
    // refused with `shortKey`. Either way the page stays locked until the alert is closed;
    // the caller stores the level with its payment.
    bool confirmPrice(const char* key, int64_t price, const char* doneKey, const char* shortKey);
};
