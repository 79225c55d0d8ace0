/*
 * Builds a node that spans the window, provided the base initialisation succeeds first.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return finishCreate(scene, scene->init());
}

bool Scene::init() {
    if (!Node::init())
        return false;
    coverWindow();
    return true;
}

}  // namespace engine
