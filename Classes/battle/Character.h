#pragma once

#include "battle/FigureSprite.h"
#include "kit/NodeState.h"

// The ability type of a party member, which also picks its artwork.
enum charaVersion : int {
    charaVersionExp = 0,
    charaVersionGold = 1,
    charaVersionRecover = 2,
    charaVersionAttack = 3,
};

enum charaDirection : int {
    charaDirectionFront = 0,
    charaDirectionLeft = 1,
    charaDirectionRight = 2,
    charaDirectionBack = 3,
};

// A party member: on the battle field (facing the monsters, with its level under it) and on
// the party page (facing the player, idling).
class Character : public FigureSprite, public NodeState {
  public:
    static Character* create(charaVersion version, charaDirection direction, bool animate);
    virtual bool init(charaVersion version, charaDirection direction, bool animate);

    virtual charaVersion getVersion() { return static_cast<charaVersion>(version_); }
    virtual void setVersion(charaVersion version) { version_ = version; }
    virtual charaDirection getDiraction() { return static_cast<charaDirection>(direction_); }
    virtual void setDiraction(charaDirection direction) { direction_ = direction; }

    // `point` in the parent's coordinates; the figure's scale is not taken into account.
    bool checkTouched(const engine::Point& point);

    nlohmann::ordered_json describeState() const override;

  protected:
    Character() = default;
    using engine::Sprite::init;
};
