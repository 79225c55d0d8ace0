#pragma once

#include "engine/base/Ref.h"
#include "slot/JudgedWindow.h"

namespace engine {
class Array;
}
class SlotArea;
class SlotBattle;
class SlotDrum;

// The slot model shared by the reels, the slot area and the battle: the marks each reel
// left in view when it last stopped (bottom row first), and the registered area, drum and
// battle. One instance for the process. It retains the mark arrays but not the area, the
// drum or the battle, which unregister themselves when they go.
class SlotManager : public engine::Ref {
  public:
    static constexpr int kLines = JudgedWindow::kLines;
    static constexpr int kReels = JudgedWindow::kReels;
    static constexpr int kRows = JudgedWindow::kRows;

    static SlotManager* sharedInstance();

    virtual engine::Array* getLeftMarkArray() { return leftMarkArray_; }
    virtual void setLeftMarkArray(engine::Array* marks);
    virtual engine::Array* getCenterMarkArray() { return centerMarkArray_; }
    virtual void setCenterMarkArray(engine::Array* marks);
    virtual engine::Array* getRightMarkArray() { return rightMarkArray_; }
    virtual void setRightMarkArray(engine::Array* marks);
    virtual SlotArea* getSlotArea() { return slotArea_; }
    virtual void setSlotArea(SlotArea* area) { slotArea_ = area; }
    virtual SlotDrum* getSlotDrum() { return slotDrum_; }
    virtual void setSlotDrum(SlotDrum* drum) { slotDrum_ = drum; }
    SlotBattle* getSlotBattle() { return slotBattle_; }
    void setSlotBattle(SlotBattle* battle) { slotBattle_ = battle; }

    // The marks in view, judged once after they last changed: the slot's lamps and the
    // battle's turn both read this one judgement. A reel hands over a new array at each
    // stop; the arrays are never changed in place.
    const JudgedWindow& getJudgedWindow();
    // Lights the aligned lines of the stopped window and hands the turn to the battle.
    void slotJudge();

  private:
    SlotManager() = default;

    engine::Array* leftMarkArray_ = nullptr;
    engine::Array* centerMarkArray_ = nullptr;
    engine::Array* rightMarkArray_ = nullptr;
    SlotArea* slotArea_ = nullptr;
    SlotDrum* slotDrum_ = nullptr;
    JudgedWindow judgedWindow_;
    bool windowJudged_ = false;
    SlotBattle* slotBattle_ = nullptr;
};
