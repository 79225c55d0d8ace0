/*
 * Plays a numbered run of sprite-sheet frames once, runs the held callback and then takes the
 * sprite out of its parent. init() loads the sheet, shows frame 0 and sets a default callback. A
 * start call then builds one sequence from the frame count, frame delay and callback as they stand
 * at that moment, so changes to them must come first. A sheet or frame that can't be found costs
 * pictures but not time, as the length is worked out from count and delay.
 */
#include "ZREffect/BaseEffect.h"

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr float kDefaultCallbackDelay = 0.01f;

}  // namespace

BaseEffect::BaseEffect(const char* effectName, int frameCount, float frameDelay,
                       engine::BlendFunc blend)
    : effectName_(effectName), frameCount_(frameCount), frameDelay_(frameDelay), blend_(blend) {}

BaseEffect::~BaseEffect() {
    // cleanup() leaves the pointer null, so there is something to release here only if it did not
    // run or a callback was set after it.
    if (callback_)
        callback_->release();
}

bool BaseEffect::init() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    engine::SpriteFrame* first = cache.addSpriteFramesWithFile(effectName_ + ".plist")
                                     ? cache.spriteFrameByName(frameName(0))
                                     : nullptr;
    // Without a first frame the effect becomes a plain sprite, so a missing sheet alone does not
    // make init() fail.
    if (first ? !initWithSpriteFrame(first) : !Sprite::init())
        return false;
    if (!first)
        engine::log("BaseEffect: no frame %s; the effect plays unseen", frameName(0).c_str());
    setBlendFunc(blend_);
    setCallBack(engine::DelayTime::create(kDefaultCallbackDelay));
    return true;
}

void BaseEffect::cleanup() {
    Sprite::cleanup();
    // From here on the effect holds no callback; the same object would need a new one before
    // another start.
    setCallBack(nullptr);
}

void BaseEffect::effectInPosition(const engine::Point& point) {
    setPosition(point);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(effectName_ + ".plist");
    // The callback comes before the removal, so it can still read the effect's position and size,
    // as EffectFenixBurn::animation3() does.
    runAction(engine::Sequence::create(framesAction(), callback_, engine::RemoveSelf::create()));
}

void BaseEffect::effect() {
    effectInPosition(getPosition());
}

void BaseEffect::effectInCenter() {
    // Reads the parent's size, so the effect must already be added; a parent of 200 x 100 gives
    // the point (100, 50).
    const engine::Size& size = getParent()->getContentSize();
    effectInPosition(engine::Point(size.width / 2, size.height / 2));
}

float BaseEffect::getAnimationTime() const {
    // Follows setFrameDelay(): ten frames take 0.5 s at 0.05 s each, but 0.2 s at 0.02 s.
    return static_cast<float>(frameCount_) * frameDelay_;
}

engine::SpriteBatchNode* BaseEffect::getSpriteBatchNode() const {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(effectName_ + ".png", 29);
    if (batch)
        batch->setBlendFunc(engine::BlendFunc::additive());
    return batch;
}

void BaseEffect::setCallBack(engine::FiniteTimeAction* callback) {
    engine::assignRetained(callback_, callback);
}

std::string BaseEffect::frameName(int index) const {
    // Indices start at 0 and are not padded: index 3 of "Blast_2" gives "Blast_2_3.png".
    return effectName_ + "_" + std::to_string(index) + ".png";
}

engine::FiniteTimeAction* BaseEffect::framesAction() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    engine::Array* frames = engine::Array::create();
    for (int i = 0; i < frameCount_; ++i)
        if (engine::SpriteFrame* frame = cache.spriteFrameByName(frameName(i)))
            frames->addObject(frame);
    // The delay is read here, so a later setFrameDelay() does not alter an animation already
    // built.
    engine::Animation* animation = engine::Animation::create(frames, frameDelay_);
    engine::Animate* animate = animation ? engine::Animate::create(animation) : nullptr;
    if (animate && static_cast<int>(frames->count()) == frameCount_)
        return animate;
    // Missing frames are skipped, but the effect keeps its full time.
    engine::log("BaseEffect: %s has %zu of its %d frames", effectName_.c_str(), frames->count(),
                frameCount_);
    // With 8 of 10 frames at 0.05 s the animation lasts 0.4 s; the 0.5 s delay beside it holds the
    // callback back to the full time.
    return engine::Spawn::create(animate, engine::DelayTime::create(getAnimationTime()));
}
