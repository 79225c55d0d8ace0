#pragma once

#include "menu/SettingPageLayer.h"

// The two leaderboards: the player's level and the endless mode's waves.
class SettingScoreLayer : public SettingPageLayer {
  public:
    static constexpr int kLevelTag = 3;
    static constexpr int kEndlessTag = 4;

    static SettingScoreLayer* create();
    bool init() override;

    void pressBtn(engine::Ref* sender);

  protected:
    SettingScoreLayer() = default;
};
