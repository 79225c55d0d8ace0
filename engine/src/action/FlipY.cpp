/*
 * Sets the target's vertical flip to a stored value; it does not toggle, so repeating it changes
 * nothing. Other targets only cause a log line.
 */
#include "engine/action/FlipY.h"

#include "engine/action/FlipTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

FlipY* FlipY::create(bool flipped) {
    auto* action = new FlipY();
    action->flipped_ = flipped;
    return finishCreate(action, true);
}

void FlipY::update(double) {
    if (auto* flippable = dynamic_cast<FlipTarget*>(target_))
        flippable->setFlipY(flipped_);
    else
        log("FlipY: the target cannot be flipped");
}

}  // namespace engine
