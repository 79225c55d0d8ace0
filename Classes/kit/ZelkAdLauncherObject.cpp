/*
 * Bundles a rewarded video's target node with its two member callbacks; init retains the node and
 * the destructor releases it, so the target cannot disappear while a request still waits for its
 * answer.
 */
#include "kit/ZelkAdLauncherObject.h"

ZelkAdLauncherObject* ZelkAdLauncherObject::create(engine::Node* target, ZelkAdCallback incentive,
                                                   ZelkAdCallback completion) {
    auto* object = new ZelkAdLauncherObject();
    return engine::finishCreate(object, object->init(target, incentive, completion));
}

bool ZelkAdLauncherObject::init(engine::Node* target, ZelkAdCallback incentive,
                                ZelkAdCallback completion) {
    engine::assignRetained(target_, target);
    incentive_ = incentive;
    completion_ = completion;
    return true;
}

ZelkAdLauncherObject::~ZelkAdLauncherObject() {
    if (target_)
        target_->release();
}
