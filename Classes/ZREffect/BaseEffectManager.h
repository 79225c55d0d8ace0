#pragma once

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"

class BaseEffect;

namespace engine {
class FiniteTimeAction;
class SpriteBatchNode;
}  // namespace engine

// An invisible node that plays a timeline of effects added to itself, runs its callback
// action at the timeline's end and removes itself. The timeline's waits are fixed, so the
// callback comes on time whether or not the effects in it could show.
class BaseEffectManager : public engine::Node {
  public:
    ~BaseEffectManager() override;

    bool init() override;
    // A stopped effect never calls back, so it lets go of its callback: a callback that
    // holds one of the effect's ancestors would otherwise keep the whole tree alive.
    void cleanup() override;

    // The manager must have a parent. `point` is in the parent's coordinates.
    virtual void effectInPosition(const engine::Point& point);
    virtual void effectInCenter();
    virtual void effect();
    // Runs when the timeline is over; by default a 0.01 s delay. Set it before starting,
    // since the timeline is built then.
    virtual void setCallBack(engine::FiniteTimeAction* callback);
    // The timeline, ending with the callback action; here the callback alone.
    virtual engine::FiniteTimeAction* effectDefinition();
    virtual void endEffect() {}
    // The sheets its timeline plays, nested effects' included, so that they can be decoded
    // before the first cast instead of in its frame.
    virtual std::vector<std::string> sheets() const = 0;

  protected:
    BaseEffectManager() = default;

    engine::FiniteTimeAction* getCallBack() const { return callback_; }

    static void playSound(const char* file);
    // A fresh number in [-50, 50), for scattering copies.
    static float scatter();
    // The time of a fresh effect of class E, whatever a running copy was changed to.
    template <typename E>
    static float timeOf() {
        E* effect = E::create();
        return effect ? effect->getAnimationTime() : 0;
    }
    // Adds `effect` to `parent` (this node when null, or when the parent refuses it) at
    // `scale` and starts it at `position`. Returns the effect.
    template <typename E>
    E* startEffect(E* effect, const engine::Point& position = engine::Point(), float scale = 1,
                   engine::Node* parent = nullptr) {
        if (effect)
            place(effect, position, scale, parent);
        return effect;
    }

    // A batch of the effect's sheet added to this node; null when its picture is missing.
    engine::SpriteBatchNode* addBatchOf(BaseEffect* effect);

    template <typename T>
    engine::CallFunc* call(void (T::*step)()) {
        return engine::CallFunc::create(static_cast<T*>(this), step);
    }
    static engine::DelayTime* wait(float seconds) { return engine::DelayTime::create(seconds); }

    // One run of a burst: unless the count has run out, takes one from it, runs `step`
    // again after `interval` and returns true, so the caller makes one copy. A count of n
    // gives n + 1 copies; the run that stops takes the count below 0.
    template <typename T>
    bool repeatBurst(int& count, float interval, void (T::*step)()) {
        if (count-- < 0)
            return false;
        runAction(engine::Sequence::create(wait(interval), call(step)));
        return true;
    }

  private:
    void place(BaseEffect* effect, const engine::Point& position, float scale,
               engine::Node* parent);

    engine::FiniteTimeAction* callback_ = nullptr;
};
