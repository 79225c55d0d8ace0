#pragma once

#include "RenderTestSupport.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/BitmapFontCache.h"
#include "engine/scene/Scene.h"

// Widgets in a scene of the headless backend, at content scale 2 as the game runs:
// a design point is 2 x 2 pixels.
class MenuDrawingTest : public rendertest::SceneTest {
  protected:
    static constexpr engine::Color4B kBlack = rendertest::kBlack;

    void TearDown() override {
        engine::BitmapFontCache::instance().removeAllFonts();
        SceneTest::TearDown();
    }

    // Call after the fixture pictures are written.
    engine::Scene* startScene() {
        startBackend();
        return scene();
    }
    engine::TouchDispatcher& touches() {
        return *engine::Director::instance().getTouchDispatcher();
    }
};
