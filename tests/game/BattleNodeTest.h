#pragma once

#include <string>
#include <vector>

#include "GameShellTest.h"
#include "support/TestApplication.h"

namespace engine {
class Node;
}

// An empty running scene with the figure and monster sheets loaded, as the battle has
// them, and a capture of the log.
class BattleNodeTest : public GameShellTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Adds `node` to the running scene at `position` and returns it.
    template <typename T>
    T* place(T* node, float x = 160, float y = 300) {
        addToScene(node, x, y);
        return node;
    }
    // How often the audio log shows `file` played as an effect.
    static int effectPlays(const std::string& file);
    // The sheet frame a sprite shows, by name.
    static std::string frameShown(engine::Node* sprite);

    TestApplication app;
    std::vector<std::string> logged;

  private:
    void addToScene(engine::Node* node, float x, float y);
};
