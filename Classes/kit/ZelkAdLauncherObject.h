#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// A member function of the target node that receives a rewarded video's outcome.
using ZelkAdCallback = void (engine::Node::*)(bool);

template <typename T>
ZelkAdCallback zelkAdCallback(void (T::*callback)(bool)) {
    static_assert(std::is_base_of_v<engine::Node, T>, "rewarded videos call back a node");
    return static_cast<ZelkAdCallback>(callback);
}

// The rewarded-video request that waits for the platform's answer. It retains its target
// for as long as it lives.
class ZelkAdLauncherObject : public engine::Ref {
  public:
    static ZelkAdLauncherObject* create(engine::Node* target, ZelkAdCallback incentive,
                                        ZelkAdCallback completion);
    ~ZelkAdLauncherObject() override;

    engine::Node* getTarget() const { return target_; }
    ZelkAdCallback getIncentiveCallback() const { return incentive_; }
    ZelkAdCallback getCompletionCallback() const { return completion_; }

  private:
    ZelkAdLauncherObject() = default;
    bool init(engine::Node* target, ZelkAdCallback incentive, ZelkAdCallback completion);

    engine::Node* target_ = nullptr;
    ZelkAdCallback incentive_ = nullptr;
    ZelkAdCallback completion_ = nullptr;
};
