#pragma once

#include "menu/SettingPageLayer.h"

// Outside links: the maker's web page, a store review, a support mail, a messenger share.
class SettingOtherLayer : public SettingPageLayer {
  public:
    static constexpr int kWebTag = 3;
    static constexpr int kReviewTag = 5;
    static constexpr int kBugTag = 6;
    static constexpr int kLineTag = 7;

    static SettingOtherLayer* create();
    bool init() override;

    void pressBtn(engine::Ref* sender);
    void reccomendApps();
    void review();
    void bug();
    void line();

  protected:
    SettingOtherLayer() = default;
};
