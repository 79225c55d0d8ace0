#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"

// The result box of a clear. Building it stores the clear (ClearReward); it starts
// invisible, grows in with show(), and its OK returns to the menu. A clear the store
// refused keeps the box (what the battle earned) and says over it that it was not saved.
class ResultLayer : public engine::Layer {
  public:
    static constexpr int kBoxTag = 2;
    static constexpr int kTitleTag = 3;
    static constexpr int kGoldTitleTag = 4;
    static constexpr int kGoldTag = 5;
    static constexpr int kExpTitleTag = 6;
    static constexpr int kExpTag = 7;
    static constexpr int kUnlockTag = 9;
    static constexpr int kLevelUpTag = 10;
    static constexpr int kMenuTag = 11;

    static ResultLayer* create(int area, int stage, long long gold);
    using engine::Layer::init;
    virtual bool init(int area, int stage, long long gold);

    // Grows the box into view, then lets its button take taps.
    void show();
    void pressBtn(engine::Ref* sender);
    void onExit() override;

    // False when the store refused the clear.
    bool isStored() const { return stored_; }

  protected:
    ResultLayer() = default;

  private:
    // Once the box has grown: its OK takes taps, and a clear that was not stored says so.
    void takeTaps();

    bool stored_ = false;
    int area_ = 0;
    int stage_ = 0;
};
