#pragma once

#include <cstdint>
#include <functional>

#include "battle/Arrow.h"
#include "data/PlayerKey.h"
#include "engine/scene/Layer.h"
#include "kit/ZelkAlertView.h"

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
    // Whether the balance stored under `key` holds at least `price`; when it does not, the
    // refusal `shortKey` is shown and the page stays locked until it is closed.
    bool canPay(PlayerKey key, int64_t price, const char* shortKey);
    // After the level and its payment were stored: says so with `doneKey`; the page is
    // unlocked when the alert is closed.
    void announceLevelUp(const char* doneKey);
    // The store refused the level-up and its payment: says so, and runs `next` when the
    // alert is closed.
    void levelUpNotStored(AlertCallback next);
};
