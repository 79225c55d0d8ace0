/*
 * Sets the target's horizontal flip to a stored value; it does not toggle, so repeating it changes
 * nothing. Other targets only cause a log line.
 */
#include "engine/action/FlipX.h"

#include "engine/action/FlipTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

FlipX* FlipX::create(bool flipped) {
    auto* action = new FlipX();
    action->flipped_ = flipped;
    return finishCreate(action, true);
}

void FlipX::update(double) {
    if (auto* flippable = dynamic_cast<FlipTarget*>(target_))
        flippable->setFlipX(flipped_);
    else
        log("FlipX: the target cannot be flipped");
}

}  // namespace engine
