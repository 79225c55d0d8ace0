#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
}
class PartyBtn;

// The party page: one button per companion, each buying the companion's next level for
// jewels. A player who has just won the first stage and levelled a slot symbol is led
// through a first, free level-up here.
class CharacterLayer : public engine::Layer {
  public:
    static constexpr int kMenuTag = 2;
    static constexpr int kButtonTag = 1;
    static constexpr int kArrowTag = 3;

    static CharacterLayer* create();
    bool init() override;

    void pressBtn(engine::Ref* sender);
    void setControll(bool enabled);
    void alertCallBack();
    void tutorialParty();
    void tutorialEnd();
    // Stage 1-1 won, 1-2 not yet, and the first companion never levelled.
    static bool isTutorial();

    void onEnterTransitionDidFinish() override;

  protected:
    CharacterLayer() = default;

  private:
    engine::Menu* menu();
    void enableButtons(bool onlyFirst);
};
