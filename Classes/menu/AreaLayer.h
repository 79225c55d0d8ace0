#pragma once

#include "menu/ScrollViewLayer.h"

// The list of unlocked areas, with the endless mode on top once the last area is cleared.
// On a first start it also opens the tutorial.
class AreaLayer : public ScrollViewLayer {
  public:
    static constexpr int kEndlessTag = 2;
    static constexpr int kEndlessTitleTag = 3;
    static constexpr int kArrowTag = 1;
    static constexpr int kLastArea = 19;
    static constexpr int kEndless = 777;

    static AreaLayer* create();
    using ScrollViewLayer::init;
    bool init() override;

    void pressBtn(engine::Ref* sender);
    void gameStart(engine::Node* node);
    void tutorialFirstStage();

    void onEnter() override;

  protected:
    AreaLayer() = default;

  private:
    engine::Node* createEndlessBtn();
};
