#pragma once

namespace engine {
class Node;
class Ref;
}  // namespace engine

// The battle the slot plays in, as the slot sees it: the rules of the next symbol drawn and
// where the judged turn goes. The battle registers itself with SlotManager while it is on
// the stage, as the slot area and the drum register themselves.
class SlotBattle {
  public:
    virtual bool getIsEndless() const = 0;
    // Not 0 while a fever runs.
    virtual int getFeverCnt() const = 0;
    virtual void setBattleTouchEnabled(bool enabled) = 0;
    // The turn without sevens; slotJudge calls it after its delay.
    virtual void playerAtack() = 0;
    // The turn with `lines` (a decimal string) lines of sevens.
    virtual void sevenFever(engine::Node* node, engine::Ref* lines) = 0;
    // The battle's node, on which the turn's delayed calls run.
    virtual engine::Node* getBattleNode() = 0;

  protected:
    ~SlotBattle() = default;
};
