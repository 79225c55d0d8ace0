/*
 * Rains small swords around the target, drops one large sword, and ends with water. The steps
 * overlap slightly, and the swords of both steps share batch_.
 */
#include "ZREffect/EffectSwordsRain.h"

#include "ZREffect/EffectSowrd.h"
#include "ZREffect/EffectWaterHigher.h"
#include "engine/action/MoveTo.h"
#include "engine/render/SpriteBatchNode.h"

std::vector<std::string> EffectSwordsRain::sheets() const {
    return {"sword", "Water_2"};
}

engine::FiniteTimeAction* EffectSwordsRain::effectDefinition() {
    // Has to happen before the sequence runs, since animation1() and animation2() pass batch_ on.
    batch_ = addBatchOf(EffectSowrd::create());
    // The waits are cut by 0.25 s and 0.4 s, so each following step starts before the swords' full
    // time is up.
    return engine::Sequence::create(
        call(&EffectSwordsRain::animation1),
        wait(timeOf<EffectSowrd>() * rainFactor_ + count_ * kRainInterval - 0.25f),
        call(&EffectSwordsRain::animation2), wait(timeOf<EffectSowrd>() * swordFactor_ - 0.4f),
        call(&EffectSwordsRain::animation3), wait(timeOf<EffectWaterHigher>() * waterFactor_),
        getCallBack());
}

void EffectSwordsRain::animation1() {
    playSound("Effect_Slash_0.wav");
    if (!repeatBurst(count_, kRainInterval, &EffectSwordsRain::animation1))
        return;
    EffectSowrd* sword = EffectSowrd::create();
    if (!sword)
        return;
    sword->setFrameDelay(sword->getFrameDelay() * rainFactor_);
    float x = scatter();
    float y = scatter();
    float height = sword->getContentSize().height;
    startEffect(sword, engine::Point(x, y + height), 1, batch_);
    // A straight fall, as x stays the same: with y = 10 and height 100 the sword goes from 110 to
    // 35.
    sword->runAction(
        engine::MoveTo::create(sword->getAnimationTime(), engine::Point(x, y + 0.25f * height)));
}

void EffectSwordsRain::animation2() {
    playSound("Effect_Ice_2.wav");
    EffectSowrd* sword = EffectSowrd::create();
    if (!sword)
        return;
    sword->setFrameDelay(sword->getFrameDelay() * swordFactor_);
    float height = sword->getContentSize().height;
    // Both heights carry the 2.5 that is also passed to startEffect(): for height 100 the fall
    // runs from 187.5 to 62.5.
    startEffect(sword, engine::Point(0, 2.5f * 0.75f * height), 2.5f, batch_);
    sword->runAction(
        engine::MoveTo::create(sword->getAnimationTime(), engine::Point(0, 0.25f * 2.5f * height)));
}

void EffectSwordsRain::animation3() {
    playSound("Effect_Wind_0.wav");
    EffectWaterHigher* water = EffectWaterHigher::create();
    if (!water)
        return;
    water->setFrameDelay(water->getFrameDelay() * waterFactor_);
    // The water comes from another sheet than the swords, so batch_ isn't passed.
    startEffect(water, engine::Point(), 2);
}
