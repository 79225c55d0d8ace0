/*
 * Runs a timeline of actions on a node that draws nothing itself, and gives derived classes the
 * means to fill it: child effects, shared batches, sounds and random offsets. A start call sets
 * the position, asks effectDefinition() for the timeline and appends the node's removal. The
 * callback and any counters an override reads are therefore taken at the start.
 */
#include "ZREffect/BaseEffectManager.h"

#include "ZREffect/BaseEffect.h"
#include "engine/action/RemoveSelf.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/SpriteBatchNode.h"

namespace {

constexpr float kDefaultCallbackDelay = 0.01f;

}  // namespace

BaseEffectManager::~BaseEffectManager() {
    if (callback_)
        callback_->release();
}

bool BaseEffectManager::init() {
    if (!Node::init())
        return false;
    setCallBack(engine::DelayTime::create(kDefaultCallbackDelay));
    return true;
}

void BaseEffectManager::cleanup() {
    Node::cleanup();
    setCallBack(nullptr);
}

void BaseEffectManager::effectInPosition(const engine::Point& point) {
    setPosition(point);
    // Effects still playing when the timeline ends go away with this node, so the waits must cover
    // the last one.
    runAction(engine::Sequence::create(effectDefinition(), engine::RemoveSelf::create()));
}

void BaseEffectManager::effectInCenter() {
    const engine::Size& size = getParent()->getContentSize();
    effectInPosition(engine::Point(size.width / 2, size.height / 2));
}

void BaseEffectManager::effect() {
    effectInPosition(getPosition());
}

void BaseEffectManager::setCallBack(engine::FiniteTimeAction* callback) {
    engine::assignRetained(callback_, callback);
}

engine::FiniteTimeAction* BaseEffectManager::effectDefinition() {
    // The start call appends just the removal, so an override has to put getCallBack() into its
    // own sequence or the callback never runs.
    return callback_;
}

void BaseEffectManager::playSound(const char* file) {
    engine::AudioEngine::instance().playEffect(file);
}

float BaseEffectManager::scatter() {
    // Dividing by 2 to the 31st turns the draw into a fraction: 0 gives -50 and 1073741824 gives
    // 0.
    return static_cast<float>(static_cast<double>(engine::Random::lrand48()) / 2147483648.0 * 100 -
                              50);
}

void BaseEffectManager::place(BaseEffect* effect, const engine::Point& position, float scale,
                              engine::Node* parent) {
    if (parent)
        parent->addChild(effect);
    // A batch takes only sprites of its own picture; a stand-in for a missing sheet plays here.
    if (!effect->getParent())
        addChild(effect);
    effect->setScale(scale);
    // Started last, because an effect must have a parent by then.
    effect->effectInPosition(position);
}

engine::SpriteBatchNode* BaseEffectManager::addBatchOf(BaseEffect* effect) {
    // The effect is used just to name the sheet and is not played; a null result is a valid
    // `parent` for startEffect(), which then uses this node.
    engine::SpriteBatchNode* batch = effect ? effect->getSpriteBatchNode() : nullptr;
    if (batch)
        addChild(batch);
    return batch;
}
