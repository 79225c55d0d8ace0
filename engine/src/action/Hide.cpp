/*
 * Hides its target on every update, whatever the progress passed in.
 */
#include "engine/action/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return finishCreate(new Hide(), true);
}

void Hide::update(double) {
    target_->setVisible(false);
}

}  // namespace engine
