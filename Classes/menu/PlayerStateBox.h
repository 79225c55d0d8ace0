#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"
#include "kit/NodeState.h"

// The menu's player box: level, experience, hearts with their count-down, jewels and gold.
// Everything in it is rebuilt from the stored values by refresh().
class PlayerStateBox : public engine::Sprite, public NodeState {
  public:
    static constexpr int kHeroTag = 2;
    static constexpr int kLevelTag = 11;
    static constexpr int kExpCaptionTag = 4;
    static constexpr int kExpMeterTag = 5;
    static constexpr int kHeartCaptionTag = 6;
    static constexpr int kTimeLabelTag = 7;
    static constexpr int kFullHeartTag = 8;
    static constexpr int kEmptyHeartTag = 9;
    static constexpr int kJewelIconTag = 10;
    static constexpr int kJewelLabelTag = 11;
    static constexpr int kGoldIconTag = 12;
    static constexpr int kGoldLabelTag = 13;

    static PlayerStateBox* create();
    bool init() override;

    void refresh();
    // Shows balances raised by what a tutorial step has just handed out; the gift is stored
    // only with the level-up it pays for, so until then it lives in the box alone. Refreshes.
    void setGift(int64_t gold, int64_t jewels);
    // True when the point (world coordinates) lies on the box; the hero hops then.
    bool touchChcek(engine::Point point);
    void playerJump();

    void heartNumCal();
    void installHeart();
    void updateTimeLbl();
    // Takes a heart for a battle start; false when none is left.
    bool consumHeart();

    nlohmann::ordered_json describeState() const override;

  protected:
    PlayerStateBox() = default;

  private:
    void countDown(float dt);

    int heartsShown_ = -1;
    int64_t goldGift_ = 0;
    int64_t jewelGift_ = 0;
};
