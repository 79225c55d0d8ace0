/*
 * Plays a slash and then a lightning strike where it ends. The sequence only starts the slash and
 * keeps time; the slash's own callback starts the second step.
 */
#include "ZREffect/EffectMeteor.h"

#include "ZREffect/EffectLightningMedium.h"
#include "ZREffect/EffectSlashFire.h"
#include "engine/action/CallFuncN.h"

std::vector<std::string> EffectMeteor::sheets() const {
    return {"SlashFire", "Lightning_1"};
}

engine::FiniteTimeAction* EffectMeteor::effectDefinition() {
    return engine::Sequence::create(call(&EffectMeteor::animation1),
                                    wait(timeOf<EffectSlashFire>()),
                                    wait(timeOf<EffectLightningMedium>()), getCallBack());
}

void EffectMeteor::animation1() {
    playSound("Effect_Slash_0.wav");
    EffectSlashFire* slash = EffectSlashFire::create();
    if (!slash)
        return;
    const engine::Size& size = slash->getContentSize();
    // CallFuncN hands the finished slash to animation2(), which needs its position; set before the
    // start so that it is in place when the frames end.
    slash->setCallBack(engine::CallFuncN::create(this, &EffectMeteor::animation2));
    startEffect(slash, engine::Point(size.width / 2, size.height / 2), 1.5f);
}

void EffectMeteor::animation2(engine::Node* slash) {
    playSound("Effect_Blast_1.wav");
    const engine::Size& size = slash->getContentSize();
    // With a 100 by 80 slash still at its start point (50, 40), the lightning goes to (0, 20).
    startEffect(EffectLightningMedium::create(),
                engine::Point(slash->getPositionX() - size.width / 2,
                              slash->getPositionY() - size.height / 4));
}
