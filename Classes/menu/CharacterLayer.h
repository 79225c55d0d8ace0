#pragma once

#include "menu/LevelUpLayer.h"

// The party page: one button per companion, each buying the companion's next level for
// jewels. A player who has just won the first stage and levelled a slot mark is led
// through a first, free level-up here.
class CharacterLayer : public LevelUpLayer {
  public:
    static CharacterLayer* create();
    bool init() override;

    void pressBtn(engine::Ref* sender);
    void tutorialParty();
    void tutorialEnd();
    // The slot page's tutorial level-up done and the party's not yet.
    static bool isTutorial();

    void onEnterTransitionDidFinish() override;

  protected:
    CharacterLayer() = default;
};
