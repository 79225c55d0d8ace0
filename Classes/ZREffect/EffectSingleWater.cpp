/*
 * Plays one EffectWaterJunior with its sound, slightly above the target.
 */
#include "ZREffect/EffectSingleWater.h"

#include "ZREffect/EffectWaterJunior.h"

std::vector<std::string> EffectSingleWater::sheets() const {
    return {"Water_0"};
}

engine::FiniteTimeAction* EffectSingleWater::effectDefinition() {
    // The wait follows the class that animation() starts, so the two have to change together.
    return engine::Sequence::create(call(&EffectSingleWater::animation),
                                    wait(timeOf<EffectWaterJunior>()), getCallBack());
}

void EffectSingleWater::animation() {
    playSound("Effect_Water_0.wav");
    startEffect(EffectWaterJunior::create(), engine::Point(0, 25), 1.2f);
}
