#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/model/Foe.h"
#include "engine/scene/Node.h"
#include "kit/NodeState.h"

class EnemyData;
class StatusMeter;

// A monster on the battle field: its picture, its own hit-point meter, the target mark while
// the player has picked it, and the numbers of the hits it takes. Its hit points and flags
// are those of its `Foe`, which the battle's state shares; when a blow fells the foe, the
// figure blinks out and leaves its parent.
class Enemy : public engine::Node, public NodeState {
  public:
    static constexpr int kDamageLabelTag = 1;
    static constexpr int kPictureTag = 2;
    static constexpr int kMeterTag = 3;
    static constexpr int kTargetMarkTag = 4;
    static constexpr int kChildZOrder = 4;
    static constexpr uint8_t kHitOpacity = 155;

    // Null, with a log line, for a missing record or one whose area's sheet lacks its picture.
    static Enemy* create(EnemyData* data);
    // The sheet of an area's monsters ("Enemy_1.plist" for area 0), loaded by the first
    // monster of that area that is made.
    static std::string sheetOfArea(int area);
    virtual bool init(EnemyData* data);

    virtual int getHitPoint();
    virtual void setHitPoint(int hitPoint);
    virtual int getAtackPoint();
    virtual void setAtackPoint(int atackPoint);
    virtual long long getDamage() { return damage_; }
    virtual void setDamage(long long damage) { damage_ = damage; }
    virtual bool getIsTarget();
    virtual void setIsTarget(bool isTarget);
    virtual bool getIsDead();
    virtual void setIsDead(bool isDead);
    virtual bool getIsAtack();
    virtual void setIsAtack(bool isAtack);
    const std::shared_ptr<Foe>& getFoe() const { return foe_; }

    // Dims and shakes the picture as the blow lands.
    void receiveDamagePre();
    // Applies the pending damage; with none, only undoes the dimming of receiveDamagePre.
    void receiveDamage();
    void atack();
    void targeted();
    void untargeted();
    // `point` in the parent's coordinates.
    bool checkTouched(const engine::Point& point);

    StatusMeter* getMeter() const;

    nlohmann::ordered_json describeState() const override;

  protected:
    Enemy() = default;
    using engine::Node::init;

  private:
    void showDamage();
    void die();

    std::shared_ptr<Foe> foe_ = std::make_shared<Foe>(0, 0);
    long long damage_ = 0;
};
