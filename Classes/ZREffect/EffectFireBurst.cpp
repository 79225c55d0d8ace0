/*
 * Plays a small blast below the origin, a burst of scattered blasts sharing one batch, and a
 * double-size final blast.
 */
#include "ZREffect/EffectFireBurst.h"

#include "ZREffect/EffectBlastHigher.h"
#include "ZREffect/EffectBlastJunior.h"
#include "ZREffect/EffectBlastMedium.h"
#include "engine/render/SpriteBatchNode.h"

std::vector<std::string> EffectFireBurst::sheets() const {
    return {"Blast_0", "Blast_1", "Blast_2"};
}

engine::FiniteTimeAction* EffectFireBurst::effectDefinition() {
    // Made before the sequence runs, as animation2() adds its blasts to it; if it is null they are
    // added to this node.
    batch_ = addBatchOf(EffectBlastMedium::create());
    // The burst starts at 0.4 s and its sixth blast 0.5 s later. That one ends after 0.35 s, at
    // 1.25 s, just as the final blast starts; the callback follows at 1.75 s.
    return engine::Sequence::create(
        call(&EffectFireBurst::animation1), wait(timeOf<EffectBlastJunior>()),
        call(&EffectFireBurst::animation2), wait(timeOf<EffectBlastMedium>() + count_ * interval_),
        call(&EffectFireBurst::animation3), wait(timeOf<EffectBlastHigher>()), getCallBack());
}

void EffectFireBurst::animation1() {
    playSound("Effect_Fire_1.wav");
    EffectBlastJunior* blast = EffectBlastJunior::create();
    // Lowered by almost half its height: a frame 100 high starts at y -49.
    if (blast)
        startEffect(blast, engine::Point(0, -0.49f * blast->getContentSize().height));
}

void EffectFireBurst::animation2() {
    playSound("Effect_Fire_2.wav");
    if (!repeatBurst(count_, interval_, &EffectFireBurst::animation2))
        return;
    float x = scatter();
    float y = scatter();
    startEffect(EffectBlastMedium::create(), engine::Point(x, y), 1, batch_);
}

void EffectFireBurst::animation3() {
    playSound("Effect_Blast_1.wav");
    EffectBlastHigher* blast = EffectBlastHigher::create();
    if (blast)
        startEffect(blast, engine::Point(0, -0.01f * blast->getContentSize().height), 2);
}
