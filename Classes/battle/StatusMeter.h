#pragma once

#include "engine/scene/Node.h"
#include "kit/NodeState.h"

enum kMeterVers : int {
    kMeterVerEnemy = 0,
    kMeterVerParty = 1,
    kMeterVerExp = 2,
};

// A horizontal bar over its frame that shrinks toward its left end. The value itself is
// not limited; only the bar stops at empty.
class StatusMeter : public engine::Node, public NodeState {
  public:
    static constexpr int kFrameTag = 2;
    static constexpr int kFrameZOrder = 1;
    static constexpr int kBarTag = 3;
    static constexpr int kBarZOrder = 2;
    static constexpr float kBarAnimationTime = 0.3f;

    static StatusMeter* create(kMeterVers kind, float maxNum, float statusNum);

    virtual bool initWithMeterVer(kMeterVers kind, float maxNum, float statusNum);
    // Returns true when the value has reached zero or less.
    virtual bool addPoint(float delta, bool animate);
    virtual bool setPoint(float value, bool animate);
    virtual kMeterVers getMeterVer() { return meterVer_; }
    virtual void setMeterVer(kMeterVers kind) { meterVer_ = kind; }
    virtual float getMeterPercent() { return meterPercent_; }
    virtual void setMeterPercent(float percent) { meterPercent_ = percent; }
    virtual float getMeterMaxNum() { return meterMaxNum_; }
    virtual void setMeterMaxNum(float maxNum) { meterMaxNum_ = maxNum; }
    virtual float getMeterStatusNum() { return meterStatusNum_; }
    virtual void setMeterStatusNum(float statusNum) { meterStatusNum_ = statusNum; }

    nlohmann::ordered_json describeState() const override;

  protected:
    StatusMeter() = default;

    // The value as a percentage of the maximum; a meter without a maximum reads empty.
    long double percentOf(long double value) const;
    // Shows `percent` (0 ... 100) and keeps it as the meter's percent.
    void showPercent(float percent, bool animate);

  private:
    bool showValue(bool animate);

    kMeterVers meterVer_ = kMeterVerEnemy;
    float meterMaxNum_ = 0;
    float meterStatusNum_ = 0;
    float meterPercent_ = 0;
};
