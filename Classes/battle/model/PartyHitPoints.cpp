/*
 * Adds to the hit points and clamps them: 90 of 100 plus 20 gives 100 and true.
 */
#include "battle/model/PartyHitPoints.h"

bool PartyHitPoints::add(long double delta) {
    long double value = current_ + delta;
    // Without a maximum this reads 0, so the points become 0 and the result is true.
    const long double percent = maximum_ > 0 ? value / maximum_ * 100 : 0;
    bool atEnd = true;
    if (percent <= 0)
        value = 0;
    else if (percent >= 100)
        value = maximum_;
    else
        atEnd = false;
    current_ = static_cast<float>(value);
    return atEnd;
}
