/*
 * Plays one EffectFireJunior with its sound, slightly above the target.
 */
#include "ZREffect/EffectSingleFire.h"

#include "ZREffect/EffectFireJunior.h"

std::vector<std::string> EffectSingleFire::sheets() const {
    return {"Fire_0"};
}

engine::FiniteTimeAction* EffectSingleFire::effectDefinition() {
    // The call only starts the fire; the wait keeps getCallBack() from running before it ends.
    return engine::Sequence::create(call(&EffectSingleFire::animation1),
                                    wait(timeOf<EffectFireJunior>()), getCallBack());
}

void EffectSingleFire::animation1() {
    playSound("Effect_Fire_0.wav");
    startEffect(EffectFireJunior::create(), engine::Point(0, 25), 1.2f);
}
