#pragma once

#include <string>
#include <vector>

#include "engine/backend/Application.h"

namespace engine {
class Scene;
}

// Runs one empty scene and records the notices it gets. The test sets the design
// resolution and the content scale before it launches.
class TestApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override { notices.push_back("background"); }
    void applicationWillEnterForeground() override { notices.push_back("foreground"); }

    engine::Scene* scene = nullptr;
    std::vector<std::string> notices;
};
