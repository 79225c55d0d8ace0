#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

// Every engine test starts and ends with a clean Director and a 320 x 568 window,
// and steps frames the way the headless backend does: 1/60 s each.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        engine::Director::instance().reset();
        engine::Director::instance().setDesignResolutionSize(320, 568);
    }
    void TearDown() override { engine::Director::instance().reset(); }

    engine::Director& director() { return engine::Director::instance(); }

    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        return scene;
    }

    // Counts frames in `frame`, so call-backs can note the frame they ran in.
    void runFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            director().mainLoop(dt);
        }
    }

    int frame = 0;
    std::vector<std::string> events;
};
