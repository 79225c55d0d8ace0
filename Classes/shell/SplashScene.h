#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The picture shown while the data start-up runs, on platforms that start through it.
class SplashScene : public engine::Layer {
  public:
    static constexpr int kPictureTag = 1;
    static constexpr float kShowTime = 0.5f;

    static engine::Scene* scene();
    static SplashScene* create();
    bool init() override;

    void onEnterTransitionDidFinish() override;
    // Runs the data start-up, then replaces the running scene with the menu.
    void nextScene();

  protected:
    SplashScene() = default;
};
