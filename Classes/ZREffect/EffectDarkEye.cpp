/*
 * Starts three double-size purple lights in a triangle around the origin, then one enlarged,
 * quickened dark effect in the middle.
 */
#include "ZREffect/EffectDarkEye.h"

#include "ZREffect/EffectDarkHigher.h"
#include "ZREffect/EffectPurpleLight.h"

std::vector<std::string> EffectDarkEye::sheets() const {
    return {"PurpleLight", "Dark_2"};
}

engine::FiniteTimeAction* EffectDarkEye::effectDefinition() {
    // Both waits derive from the light's time t: 1.7t before the dark effect and 2.5t - 1 after
    // it, which is positive only while t is above 0.4 s.
    return engine::Sequence::create(
        call(&EffectDarkEye::animation1), wait(timeOf<EffectPurpleLight>() * eyeFactor_),
        call(&EffectDarkEye::animation2), wait(timeOf<EffectPurpleLight>() * darkFactor_ - 1),
        getCallBack());
}

void EffectDarkEye::animation1() {
    playSound("Effect_Lightning_1.wav");
    startEffect(EffectPurpleLight::create(), engine::Point(0, 25), 2);
    startEffect(EffectPurpleLight::create(), engine::Point(-25, -25), 2);
    startEffect(EffectPurpleLight::create(), engine::Point(25, -25), 2);
}

void EffectDarkEye::animation2() {
    playSound("Effect_Dark_2.wav");
    EffectDarkHigher* dark = EffectDarkHigher::create();
    if (!dark)
        return;
    // Ten frames now take 0.2 s instead of 0.5 s; this must precede startEffect(), which builds
    // the animation.
    dark->setFrameDelay(0.02f);
    startEffect(dark, engine::Point(), 1.8f);
}
