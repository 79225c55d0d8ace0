#pragma once

#include "menu/LevelUpLayer.h"

// The slot page: the five working marks, each levelled up for gold. A player who has just
// won the first stage is led through a first, free level-up and on to the party tab.
class SlotLayer : public LevelUpLayer {
  public:
    static SlotLayer* create();
    bool init() override;

    void pressBtn(engine::Ref* sender);
    void tutorialLevelUp();
    void tutorialParty();
    // After the step's level-up: on to the party tab, unless the party step is done.
    void tutorialLeadOn();
    // Stage 1-1 won and the tutorial's symbol level-up not yet done.
    static bool isTutorial();

    void onEnterTransitionDidFinish() override;

  protected:
    SlotLayer() = default;
};
