/*
 * Calls a stored function on update, passing the node the action runs on.
 */
#include "engine/action/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->function_ = std::move(function);
    return finishCreate(action, true);
}

// The retained target is the object the function works with, not the node passed to it; null makes
// creation fail.
CallFuncN* CallFuncN::createRetaining(Ref* target, std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->function_ = std::move(function);
    assignRetained(action->selectorTarget_, target);
    return finishCreate(action, target != nullptr);
}

CallFuncN::~CallFuncN() {
    if (selectorTarget_)
        selectorTarget_->release();
}

void CallFuncN::update(double) {
    if (function_)
        function_(target_);
}

}  // namespace engine
