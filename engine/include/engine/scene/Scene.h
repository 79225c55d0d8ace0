#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the Director runs: window-sized, its origin at the window's.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;

  protected:
    Scene() = default;
};

}  // namespace engine
