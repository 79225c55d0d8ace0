#pragma once

#include "engine/render/Sprite.h"
#include "kit/NodeState.h"
#include "slot/SlotMarks.h"

// A small mark of a reel's mini strip and of the mark bar. Not a SlotMark: code that looks
// for large marks never finds these.
class SmallSlotMark : public engine::Sprite, public NodeState {
  public:
    static SmallSlotMark* create(slotMarks kind, int index);
    using engine::Sprite::init;
    virtual bool init(slotMarks kind, int index);

    virtual int getMarkNum() const { return markNum_; }
    virtual void setMarkNum(int kind) { markNum_ = kind; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

    nlohmann::ordered_json describeState() const override;

  protected:
    SmallSlotMark() = default;

  private:
    int markNum_ = 0;
    int index_ = 0;
};
