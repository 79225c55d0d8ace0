#pragma once

#include <functional>

#include "battle/FigureSprite.h"
#include "kit/NodeState.h"

enum playerDirection : int {
    playerDirectionFront = 0,
    playerDirectionLeft = 1,
    playerDirectionRight = 2,
    playerDirectionBack = 3,
};

// The hero, in the player's colour ("PlayerColor"): on the battle field with its level under
// it, and idling in the menu's status box.
class Player : public FigureSprite, public NodeState {
  public:
    static constexpr int kSparkleTag = 1;
    static constexpr int kSparkleZOrder = 1;
    static constexpr int kHitLabelTag = 3;
    static constexpr int kHitLabelZOrder = 1;

    // A colour without artwork falls back to colour 0.
    static Player* create(int version, playerDirection direction, bool animate);
    virtual bool init(int version, playerDirection direction, bool animate);

    virtual int getVersion() { return version_; }
    virtual void setVersion(int version) { version_ = version; }
    virtual playerDirection getDiraction() { return static_cast<playerDirection>(direction_); }
    virtual void setDiraction(playerDirection direction) { direction_ = direction; }
    virtual int getTapCount() { return tapCount_; }
    virtual void setTapCount(int count) { tapCount_ = count; }

    // `point` in the parent's coordinates, against the figure as scaled.
    bool checkTouched(const engine::Point& point);
    void jump();
    // The hero takes a monster's blow of `amount`: a sound, a shake and the number.
    void recieveAtack(int amount);
    // Shows the healing sparkle on the hero. The caller makes the effect; `start` sets it
    // going at the given point of the hero once it is in place.
    void recoverHP(engine::Node* sparkle, const std::function<void(engine::Point)>& start);

    nlohmann::ordered_json describeState() const override;

  protected:
    Player() = default;
    using engine::Sprite::init;

  private:
    int tapCount_ = 0;
};
