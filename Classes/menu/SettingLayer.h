/*
 * Declares the settings list, whose tags tie the rows made in init() to the cases of pressBtn().
 */
#pragma once

#include "menu/SettingPageLayer.h"

// The settings list: treasure, sound, rankings, recommended apps and more.
class SettingLayer : public SettingPageLayer {
  public:
    // The tags must differ from one another: pressBtn() has nothing else to tell the rows apart.
    static constexpr int kTreasureTag = 3;
    static constexpr int kSoundTag = 4;
    static constexpr int kScoreTag = 5;
    static constexpr int kReccomendTag = 6;
    static constexpr int kOtherTag = 7;

    static SettingLayer* create();
    bool init() override;

    void pressBtn(engine::Ref* sender);
    void addLayer(int state);

  protected:
    SettingLayer() = default;
};
