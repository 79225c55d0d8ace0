#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "kit/NodeState.h"

class EnemyData;
class StatusMeter;

// A monster on the battle field: its picture, its own hit-point meter, the target mark while
// the player has picked it, and the numbers of the hits it takes. It dies when its meter
// reaches zero, and then blinks out and leaves its parent.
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

    virtual int getHitPoint() { return hitPoint_; }
    virtual void setHitPoint(int hitPoint) { hitPoint_ = hitPoint; }
    virtual int getAtackPoint() { return atackPoint_; }
    virtual void setAtackPoint(int atackPoint) { atackPoint_ = atackPoint; }
    virtual long long getDamage() { return damage_; }
    virtual void setDamage(long long damage) { damage_ = damage; }
    virtual bool getIsTarget() { return isTarget_; }
    virtual void setIsTarget(bool isTarget) { isTarget_ = isTarget; }
    virtual bool getIsDead() { return isDead_; }
    virtual void setIsDead(bool isDead) { isDead_ = isDead; }
    virtual bool getIsAtack() { return isAtack_; }
    virtual void setIsAtack(bool isAtack) { isAtack_ = isAtack; }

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

    int hitPoint_ = 0;
    int atackPoint_ = 0;
    long long damage_ = 0;
    bool isTarget_ = false;
    bool isDead_ = false;
    bool isAtack_ = false;
};
