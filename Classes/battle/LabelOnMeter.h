#pragma once

#include "battle/StatusMeter.h"

// The party's meter: an "HP" caption and "current/max" over the bar. Adding keeps the
// value within 0 ... max whichever precision the caller uses; a turn decides defeat by
// getMeterStatusNum() reaching 0, since addPoint also reports true when the meter is full.
// Pass float or long double: a plain double matches both overloads.
class LabelOnMeter : public StatusMeter {
  public:
    static constexpr int kValueLabelTag = 4;
    static constexpr int kCaptionTag = 5;
    static constexpr int kLabelZOrder = 3;

    static LabelOnMeter* create(kMeterVers kind, float maxNum, float statusNum);

    bool initWithMeterVer(kMeterVers kind, float maxNum, float statusNum) override;
    // Returns true when the value reached 0 or the maximum.
    bool addPoint(float delta, bool animate) override;
    // Returns true when the value is 0 or less.
    bool setPoint(float value, bool animate) override;
    virtual bool addPoint(long double delta, bool animate);
    virtual bool setPoint(long double value, bool animate);

  protected:
    LabelOnMeter() = default;

  private:
    void updateValueLabel();
};
