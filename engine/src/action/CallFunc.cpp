/*
 * Calls a stored function on update, whatever the progress.
 */
#include "engine/action/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    return finishCreate(action, true);
}

// Holds a reference to the target until the action is destroyed, so the function can use it; a
// null target makes creation fail.
CallFunc* CallFunc::createRetaining(Ref* target, std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    assignRetained(action->selectorTarget_, target);
    return finishCreate(action, target != nullptr);
}

CallFunc::~CallFunc() {
    if (selectorTarget_)
        selectorTarget_->release();
}

void CallFunc::update(double) {
    if (function_)
        function_();
}

}  // namespace engine
