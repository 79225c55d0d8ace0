/*
 * Plays a large fenix, then a fast burst of scattered slashes, where the end of a slash starts a
 * lightning near the same spot through the slash's own callback. Slashes and lightnings go into
 * two batches, which effectDefinition() creates before any step can use them.
 */
#include "ZREffect/EffectFenixBurn.h"

#include "ZREffect/EffectFenix.h"
#include "ZREffect/EffectLightningMedium.h"
#include "ZREffect/EffectSlashFire.h"
#include "engine/action/CallFuncN.h"
#include "engine/render/SpriteBatchNode.h"

std::vector<std::string> EffectFenixBurn::sheets() const {
    return {"fenix", "SlashFire", "Lightning_1"};
}

engine::FiniteTimeAction* EffectFenixBurn::effectDefinition() {
    slashBatch_ = addBatchOf(EffectSlashFire::create());
    lightningBatch_ = addBatchOf(EffectLightningMedium::create());
    // The slashes begin at 0.85 - 0.2 = 0.65 s. Their 26th and last starts 25 x 0.05 = 1.25 s
    // later, so the extra 2 s cover it and its lightning with 0.75 s to spare.
    return engine::Sequence::create(
        call(&EffectFenixBurn::animation1), wait(timeOf<EffectFenix>() - 0.2f),
        call(&EffectFenixBurn::animation2), wait(timeOf<EffectSlashFire>()),
        wait(timeOf<EffectLightningMedium>() + 2), getCallBack());
}

void EffectFenixBurn::animation1() {
    playSound("Effect_Fenix_0.wav");
    EffectFenix* fenix = EffectFenix::create();
    if (fenix)
        startEffect(fenix, engine::Point(0, fenix->getContentSize().height), 4);
}

void EffectFenixBurn::animation2() {
    playSound("Effect_Slash_0.wav");
    if (!repeatBurst(count_, kSlashInterval, &EffectFenixBurn::animation2))
        return;
    EffectSlashFire* slash = EffectSlashFire::create();
    if (!slash)
        return;
    const engine::Size& size = slash->getContentSize();
    float x = scatter();
    float y = scatter();
    // Replaces the default callback and must come before the start, which builds it into the
    // sequence; CallFuncN hands animation3() the slash it ran on.
    slash->setCallBack(engine::CallFuncN::create(this, &EffectFenixBurn::animation3));
    startEffect(slash, engine::Point(x + size.width / 2, y + size.height / 2), 1.5f, slashBatch_);
}

void EffectFenixBurn::animation3(engine::Node* slash) {
    playSound("Effect_Blast_1.wav");
    const engine::Size& size = slash->getContentSize();
    // Taking off half the width returns to the scattered x, while y drops by a quarter of the
    // height: a slash 40 high scattered to y 10 sits at 30, and its lightning at 20.
    startEffect(EffectLightningMedium::create(),
                engine::Point(slash->getPositionX() - size.width / 2,
                              slash->getPositionY() - size.height / 4),
                1, lightningBatch_);
}
