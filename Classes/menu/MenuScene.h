#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"
#include "kit/NodeState.h"

namespace engine {
class Menu;
class Scene;
}  // namespace engine
class PlayerStateBox;

enum layerState : int {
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

// The hub between battles: the banner, the player's status box, five tabs and the one
// content page chosen by the layer state.
class MenuScene : public engine::Layer, public NodeState {
  public:
    static constexpr int kBannerTag = 1;
    static constexpr int kStateBoxTag = 3;
    static constexpr int kTabMenuTag = 4;
    static constexpr int kTabTag = 5;
    static constexpr int kPageTag = 6;
    static constexpr int kBackdropTag = 7;
    static constexpr int kWaitingTag = 8;
    static constexpr int kBannerZOrder = 2;
    static constexpr int kPageZOrder = 3;
    // The 50th touch on the status box changes the hero's colour.
    static constexpr int kTouchesPerColor = 50;
    static constexpr int kPlayerColors = 6;

    static engine::Scene* scene();
    static MenuScene* create();
    bool init() override;
    // The menu when it is the running scene's top layer, else null.
    static MenuScene* running();

    virtual layerState getLayerState() { return layerState_; }
    virtual void setLayerState(layerState state) { layerState_ = state; }
    virtual int getTouchCnt() { return touchCnt_; }
    virtual void setTouchCnt(int count) { touchCnt_ = count; }

    void swithLayer(layerState state, int argument);
    // On every visit: the first start opens area 0 and its first stage to the player (also
    // when an older version stored only one of them), later visits refresh.
    void stateCheck();
    void stateUpdate();
    // The status box with a tutorial's gift shown on top of the stored balances.
    void showGift(int64_t gold, int64_t jewels);
    // Spends a heart for a battle; false when none is left. Once it has said yes the tabs
    // stay off, so nothing can cancel a start already paid for.
    bool gameStart();
    bool isGameStarting() const { return gameStarting_; }
    void setBtnEnebled(bool enabled);
    // Every tab but the party tab, which keeps its state.
    void tutorialPartyBtnEnabled(bool enabled);
    engine::Node* getModalLayer();
    void pressBtn(engine::Ref* sender);

    // Leaves the menu for the battle of the area and stage (777, 777 for the endless mode).
    static void startBattle(int area, int stage);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void backKeyPressed() override;

    nlohmann::ordered_json describeState() const override;

  protected:
    MenuScene() = default;

  private:
    engine::Node* createPage(layerState state, int argument);
    static bool showsInPageAd(layerState state);
    // Area 0 and its stage 0, which the first start unlocks together.
    static bool isFirstStageUnlocked();
    PlayerStateBox* stateBox();
    engine::Menu* tabMenu();

    layerState layerState_ = layerStateArea;
    int touchCnt_ = 0;
    bool gameStarting_ = false;
};
