/*
 * Declares the sound page, in which the toggles and their faces have tags of their own.
 */
#pragma once

#include "data/PlayerKey.h"
#include "menu/SettingPageLayer.h"

// Two switches: music and sound effects, each stored as on or off.
class SettingSoundLayer : public SettingPageLayer {
  public:
    static constexpr int kBgmToggleTag = 3;
    static constexpr int kBgmOnTag = 4;
    static constexpr int kBgmOffTag = 5;
    static constexpr int kSeToggleTag = 6;
    static constexpr int kSeOnTag = 7;
    static constexpr int kSeOffTag = 8;

    static SettingSoundLayer* create();
    bool init() override;

    void pressBGMBtn(engine::Ref* sender);
    void pressSEBtn(engine::Ref* sender);

  protected:
    SettingSoundLayer() = default;

  private:
    // `tag` goes to the toggle and `offTag` and `onTag` to its faces; `key` names the stored value
    // that decides which face shows first.
    void addSwitch(int row, int tag, PlayerKey key, const char* offText, int offTag,
                   const char* onText, int onTag, engine::MenuHandler handler);
};
