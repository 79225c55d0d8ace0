/*
 * Sets off meteors one by one around a circle. animation1() reschedules itself and counts angle_
 * down until it is negative.
 */
#include "ZREffect/EffectMeteorsCircle.h"

#include <cmath>

#include "ZREffect/EffectLightningMedium.h"
#include "ZREffect/EffectMeteor.h"
#include "ZREffect/EffectSlashFire.h"

std::vector<std::string> EffectMeteorsCircle::sheets() const {
    return {"SlashFire", "Lightning_1"};
}

engine::FiniteTimeAction* EffectMeteorsCircle::effectDefinition() {
    // The last meteor starts after 8 * 0.05 = 0.4 s; the extra wait of 0.65 s covers that and
    // leaves 0.25 s.
    return engine::Sequence::create(
        call(&EffectMeteorsCircle::animation1), wait(timeOf<EffectSlashFire>()),
        wait(timeOf<EffectLightningMedium>()), wait(interval_ * 13), getCallBack());
}

void EffectMeteorsCircle::animation1() {
    if (angle_ < 0)
        return;
    double radians = angle_ * 3.14159265 / 180;
    if (EffectMeteor* meteor = EffectMeteor::create()) {
        addChild(meteor);
        meteor->effectInPosition(engine::Point(static_cast<float>(35 * std::cos(radians)),
                                               static_cast<float>(35 * std::sin(radians))));
    }
    // Outside the null check, so a failed create() skips one meteor but the circle goes on.
    angle_ -= 45;
    runAction(engine::Sequence::create(wait(interval_), call(&EffectMeteorsCircle::animation1)));
}
