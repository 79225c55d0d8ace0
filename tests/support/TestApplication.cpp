/*
 * Creates the scene and hands it to the director; without a scene, launching fails.
 */
#include "support/TestApplication.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

bool TestApplication::applicationDidFinishLaunching() {
    scene = engine::Scene::create();
    if (!scene)
        return false;
    engine::Director::instance().runWithScene(scene);
    return true;
}
