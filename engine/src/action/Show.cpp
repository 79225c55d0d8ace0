/*
 * Shows its target on every update, whatever the progress passed in.
 */
#include "engine/action/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return finishCreate(new Show(), true);
}

void Show::update(double) {
    target_->setVisible(true);
}

}  // namespace engine
