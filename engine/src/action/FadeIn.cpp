/*
 * Creates a fade that ends at 255, fully opaque.
 */
#include "engine/action/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    return finishCreate(action, action->initWithDuration(duration, 255));
}

}  // namespace engine
