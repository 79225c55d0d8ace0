#pragma once

#include "engine/backend/Application.h"

// The game's application object: launch, and the moves to and from the background.
class AppDelegate : public engine::Application {
  public:
    static constexpr float kDesignWidth = 320;
    static constexpr float kDesignHeight = 568;
    static constexpr float kContentScale = 2;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
