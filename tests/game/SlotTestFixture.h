#pragma once

#include <string>
#include <vector>

#include "GameShellTest.h"
#include "engine/scene/Layer.h"
#include "slot/SlotBattle.h"
#include "support/TestApplication.h"

// Stands in for the battle while it is on the stage: it takes the slot's hand-offs and
// answers the endless and fever questions the reels ask, without building a battle.
class BattleProbe : public engine::Layer, public SlotBattle {
  public:
    static BattleProbe* create();

    void onEnter() override;
    void onExit() override;

    bool getIsEndless() const override { return endless_; }
    void setIsEndless(bool endless) { endless_ = endless; }
    int getFeverCnt() const override { return feverCnt_; }
    void setFeverCnt(int count) { feverCnt_ = count; }
    void setBattleTouchEnabled(bool enabled) override { setTouchEnabled(enabled); }
    void playerAtack() override { attacks.push_back(clock); }
    void sevenFever(engine::Node*, engine::Ref* lines) override;
    engine::Node* getBattleNode() override { return this; }

    double clock = 0;
    std::vector<double> attacks;
    std::vector<std::string> fevers;

  private:
    BattleProbe() = default;

    bool endless_ = false;
    int feverCnt_ = 0;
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
