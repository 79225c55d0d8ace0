/*
 * Plays one EffectWindMedium with its sound, above the target.
 */
#include "ZREffect/EffectSingleWind.h"

#include "ZREffect/EffectWindMedium.h"

std::vector<std::string> EffectSingleWind::sheets() const {
    return {"Wind_1"};
}

engine::FiniteTimeAction* EffectSingleWind::effectDefinition() {
    // Here getCallBack() comes 0.2 s after the wind's own time, not right at its end.
    return engine::Sequence::create(call(&EffectSingleWind::animation),
                                    wait(timeOf<EffectWindMedium>() + 0.2f), getCallBack());
}

void EffectSingleWind::animation() {
    playSound("Effect_Wind_1.wav");
    startEffect(EffectWindMedium::create(), engine::Point(0, 35));
}
