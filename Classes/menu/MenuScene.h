#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

enum layerState {
    layerStateArea = 0,
    layerStateStage = 1,
    layerStateCharacter = 2,
    layerStateSlot = 3,
    layerStatePurchase = 4,
    layerStateSetting = 5,
    layerStateTreasure = 6,
    layerStateSound = 7,
    layerStateScore = 8,
    layerStateOther = 9,
};

// The hub between battles: the banner, and the page the player is on.
class MenuScene : public engine::Layer {
  public:
    static constexpr int kBannerTag = 1;
    static constexpr int kBannerZOrder = 2;

    static engine::Scene* scene();
    static MenuScene* create();
    bool init() override;

    virtual layerState getLayerState() { return layerState_; }
    virtual void setLayerState(layerState state) { layerState_ = state; }
    virtual int getTouchCnt() { return touchCnt_; }
    virtual void setTouchCnt(int count) { touchCnt_ = count; }

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // On every visit: the first start opens area 0 to the player.
    void stateCheck();

  protected:
    MenuScene() = default;

  private:
    layerState layerState_ = layerStateArea;
    int touchCnt_ = 0;
};
