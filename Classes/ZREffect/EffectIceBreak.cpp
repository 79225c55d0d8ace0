/*
 * Plays a falling block of ice as one timed sequence. animation1() starts the EffectIce and
 * schedules its drop, and animation2() adds the crack sound on landing.
 */
#include "ZREffect/EffectIceBreak.h"

#include "ZREffect/EffectIce.h"
#include "engine/action/MoveTo.h"

std::vector<std::string> EffectIceBreak::sheets() const {
    return {"ice"};
}

engine::FiniteTimeAction* EffectIceBreak::effectDefinition() {
    // The wait holds getCallBack() back until the ice has had its full time.
    return engine::Sequence::create(call(&EffectIceBreak::animation1), wait(timeOf<EffectIce>()),
                                    getCallBack());
}

void EffectIceBreak::animation1() {
    playSound("Effect_Ice_0.wav");
    EffectIce* ice = EffectIce::create();
    if (!ice)
        return;
    // The 0.2 s fall is centred on the half-way point: with an animation time of 1 s it starts at
    // 0.4 s and lands at 0.6 s.
    startEffect(ice, engine::Point(0, ice->getContentSize().height), 2);
    // The ice drops onto the target halfway through and cracks there.
    ice->runAction(engine::Sequence::create(wait(ice->getAnimationTime() * 0.5f - 0.1f),
                                            engine::MoveTo::create(0.2f, engine::Point(0, 0)),
                                            call(&EffectIceBreak::animation2)));
}

void EffectIceBreak::animation2() {
    playSound("Effect_Ice_2.wav");
}
