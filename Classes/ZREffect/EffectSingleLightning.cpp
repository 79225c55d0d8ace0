/*
 * Plays one EffectLightningJunior with its sound, slightly above the target.
 */
#include "ZREffect/EffectSingleLightning.h"

#include "ZREffect/EffectLightningJunior.h"

std::vector<std::string> EffectSingleLightning::sheets() const {
    return {"Lightning_0"};
}

engine::FiniteTimeAction* EffectSingleLightning::effectDefinition() {
    // The wait is taken from the same class that animation() starts; swap both together, and the
    // sheet name too.
    return engine::Sequence::create(call(&EffectSingleLightning::animation),
                                    wait(timeOf<EffectLightningJunior>()), getCallBack());
}

void EffectSingleLightning::animation() {
    playSound("Effect_Lightning_0.wav");
    startEffect(EffectLightningJunior::create(), engine::Point(0, 25), 1.2f);
}
