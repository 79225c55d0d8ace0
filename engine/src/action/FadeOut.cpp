/*
 * Creates a fade that ends at 0, fully transparent.
 */
#include "engine/action/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    return finishCreate(action, action->initWithDuration(duration, 0));
}

}  // namespace engine
