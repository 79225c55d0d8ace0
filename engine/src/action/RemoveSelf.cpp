/*
 * Takes the target out of its parent on update, passing on the cleanup choice made at creation.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    return finishCreate(action, true);
}

void RemoveSelf::update(double) {
    target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
