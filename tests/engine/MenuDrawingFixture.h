#pragma once

#include "RenderTestSupport.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

// Widgets drawn by the real Director into the headless surface, at content scale 2
// as the game runs: a point is 2 x 2 pixels.
class MenuDrawingTest : public rendertest::RenderTest {
  protected:
    static constexpr engine::Color4B kBlack{0, 0, 0, 255};

    void SetUp() override {
        RenderTest::SetUp();
        director().reset();
        director().setDesignResolutionSize(320, 568);
        director().setContentScaleFactor(2);
    }
    void TearDown() override {
        director().reset();
        director().setRenderer(nullptr);
        director().setContentScaleFactor(1);
        RenderTest::TearDown();
    }

    engine::Director& director() { return engine::Director::instance(); }
    // Call after the fixture pictures are written.
    engine::Scene* startScene() {
        startSurface();
        director().setRenderer(renderer());
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        return scene;
    }
    void drawFrame() {
        renderer()->clear(kBlack);
        director().mainLoop(1.0f / 60);
    }
    // The pixel at the centre of the design point (x, y).
    engine::Color4B at(float x, float y) const {
        return pixel(static_cast<int>(x * 2), static_cast<int>((568 - y) * 2));
    }
    engine::TouchDispatcher& touches() { return *director().getTouchDispatcher(); }
};
