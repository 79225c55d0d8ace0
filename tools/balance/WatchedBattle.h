#pragma once

#include "battle/MainScene.h"

namespace engine {
class Scene;
}

// The real battle, with a look-out on how it goes: it counts fevers and defeats and notes
// the clear, then does what the battle does.
class WatchedBattle : public MainScene {
  public:
    static engine::Scene* scene(int area, int stage);
    static WatchedBattle* running();

    void sevenFever(engine::Node* node, engine::Ref* lines) override;
    void gameClear() override;
    void gameOver() override;

    int getFevers() const { return fevers_; }
    int getDefeats() const { return defeats_; }
    bool isCleared() const { return cleared_; }

  private:
    WatchedBattle() = default;

    int fevers_ = 0;
    int defeats_ = 0;
    bool cleared_ = false;
};
