#pragma once

#include <string>
#include <vector>

#include "GameShellTest.h"
#include "battle/MainScene.h"
#include "support/TestApplication.h"

// Stands in for the battle on top of the running scene: it takes the slot's hand-offs and
// answers the endless and fever questions the reels ask, without building a battle.
class BattleProbe : public MainScene {
  public:
    static BattleProbe* create();

    // No battle music and no slot of its own: the tests build the slot they look at.
    void onEnter() override { engine::Layer::onEnter(); }
    void onEnterTransitionDidFinish() override { engine::Layer::onEnterTransitionDidFinish(); }
    void playerAtack() override { attacks.push_back(clock); }
    void sevenFever(engine::Node*, engine::Ref* lines) override;

    double clock = 0;
    std::vector<double> attacks;
    std::vector<std::string> fevers;

  private:
    BattleProbe() = default;
};

// The real slot pictures and sheets on the headless backend, with a probe battle on top.
class SlotTest : public GameShellTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Advances virtual time and the probe's clock together.
    void run(double seconds);
    // Sets the mark arrays of the three reels from "L0L1L2 C0C1C2 R0R1R2" (bottom first).
    static void setWindow(const std::string& left, const std::string& centre,
                          const std::string& right);
    int playedCount(const std::string& file) const;

    TestApplication app;
    BattleProbe* battle = nullptr;
};
