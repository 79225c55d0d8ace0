/*
 * Drops a slowed-down sword onto the target and then plays a water effect there.
 */
#include "ZREffect/EffectSowardBurst.h"

#include "ZREffect/EffectSowrd.h"
#include "ZREffect/EffectWaterHigher.h"
#include "engine/action/MoveTo.h"
#include "engine/render/SpriteBatchNode.h"

std::vector<std::string> EffectSowardBurst::sheets() const {
    return {"sword", "Water_2"};
}

engine::FiniteTimeAction* EffectSowardBurst::effectDefinition() {
    // The sword's wait is stretched by the same slowFactor_ as its frames; without that the water
    // would start before the sword is done.
    return engine::Sequence::create(
        call(&EffectSowardBurst::animation1), wait(timeOf<EffectSowrd>() * slowFactor_),
        call(&EffectSowardBurst::animation2), wait(timeOf<EffectWaterHigher>()), getCallBack());
}

void EffectSowardBurst::animation1() {
    playSound("Effect_Slash_0.wav");
    EffectSowrd* sword = EffectSowrd::create();
    if (!sword)
        return;
    // With the factor 1.5 a delay of 0.05 s becomes 0.075 s.
    sword->setFrameDelay(sword->getFrameDelay() * slowFactor_);
    // Half the sword's height above the target, where the move below ends.
    startEffect(sword, engine::Point(0, sword->getContentSize().height / 2));
    // Slower than the frames, so the sword fades out on its way down.
    sword->runAction(
        engine::MoveTo::create(sword->getAnimationTime() * slowFactor_, engine::Point(0, 0)));
}

void EffectSowardBurst::animation2() {
    playSound("Effect_Wind_0.wav");
    startEffect(EffectWaterHigher::create(), engine::Point(), 0.75f);
}
