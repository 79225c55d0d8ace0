/*
 * Plays one EffectIceHigher with its sound, slightly above the target.
 */
#include "ZREffect/EffectSingleIce.h"

#include "ZREffect/EffectIceHigher.h"

std::vector<std::string> EffectSingleIce::sheets() const {
    // Must match the sheet that EffectIceHigher names, or preloading would fetch the wrong frames.
    return {"Ice_2"};
}

engine::FiniteTimeAction* EffectSingleIce::effectDefinition() {
    return engine::Sequence::create(call(&EffectSingleIce::animation),
                                    wait(timeOf<EffectIceHigher>()), getCallBack());
}

void EffectSingleIce::animation() {
    playSound("Effect_Ice_2.wav");
    startEffect(EffectIceHigher::create(), engine::Point(0, 25), 1.2f);
}
