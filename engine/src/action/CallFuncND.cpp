/*
 * Calls a stored function on update with the running node and a data object retained for the
 * action's lifetime.
 */
#include "engine/action/CallFuncND.h"

namespace engine {

CallFuncND* CallFuncND::create(std::function<void(Node*, Ref*)> function, Ref* data) {
    auto* action = new CallFuncND();
    action->function_ = std::move(function);
    assignRetained(action->data_, data);
    return finishCreate(action, true);
}

// Holds both target and data until destruction. A null target makes creation fail, while null data
// is accepted and passed on.
CallFuncND* CallFuncND::createRetaining(Ref* target, std::function<void(Node*, Ref*)> function,
                                        Ref* data) {
    auto* action = new CallFuncND();
    action->function_ = std::move(function);
    assignRetained(action->selectorTarget_, target);
    assignRetained(action->data_, data);
    return finishCreate(action, target != nullptr);
}

CallFuncND::~CallFuncND() {
    if (selectorTarget_)
        selectorTarget_->release();
    if (data_)
        data_->release();
}

void CallFuncND::update(double) {
    if (function_)
        function_(target_, data_);
}

}  // namespace engine
