/*
 * Holds the registered router as a pointer it never deletes.
 */
#include "service/SceneRoutes.h"

namespace {

SceneRoutes* registered = nullptr;

}  // namespace

SceneRoutes* SceneRoutes::get() {
    return registered;
}

void SceneRoutes::set(SceneRoutes* routes) {
    registered = routes;
}
