#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
}

// The slot page: the five working marks, each levelled up for gold. A player who has just
// won the first stage is led through a first, free level-up and on to the party tab.
class SlotLayer : public engine::Layer {
  public:
    static constexpr int kMenuTag = 2;
    static constexpr int kButtonTag = 1;
    static constexpr int kArrowTag = 3;

    static SlotLayer* create();
    bool init() override;

    void setControll(bool on);
    void alertCallBack();
    void pressBtn(engine::Ref* sender);
    void tutorialLevelUp();
    void tutorialParty();
    // Stage 1-1 won, 1-2 not yet, and the weak attack never levelled.
    static bool isTutorial();

    void onEnterTransitionDidFinish() override;

  protected:
    SlotLayer() = default;

  private:
    engine::Menu* menu();
    void enableButtons(bool onlyFirst);
    void addArrow(int direction, float y);
};
