#pragma once

#include "kit/NodeState.h"
#include "menu/ScrollViewLayer.h"

namespace engine {
class Menu;
}

// The unlocked stages of one area. A stage starts for a heart; with none left the page
// offers a refill for a jewel.
class StageLayer : public ScrollViewLayer, public NodeState {
  public:
    static constexpr int kTitleTag = 1;
    static constexpr int kBackMenuTag = 2;
    static constexpr int kBackBtnTag = 3;
    static constexpr int kArrowTag = 1;
    static constexpr int kRefillPrice = 1;

    static StageLayer* create(int area);
    virtual bool init(int area);

    virtual int getAreaNum() { return areaNum_; }
    virtual void setAreaNum(int area) { areaNum_ = area; }

    void pressBtn(engine::Ref* sender);
    void gameStart(engine::Node* node);
    void recoverHeart();
    void pressBackBtn(engine::Ref* sender);
    void alertCallBack();
    // Points a first-time player at stage 1-1.
    void tutorialFirstStage();
    // The list, the back button and the tabs together.
    void setControll(bool enabled) override;

    void onEnter() override;

    nlohmann::ordered_json describeState() const override;

  protected:
    StageLayer() = default;
    using ScrollViewLayer::init;

  private:
    void addBackButton();
    engine::Menu* backMenu();

    int areaNum_ = 0;
};
