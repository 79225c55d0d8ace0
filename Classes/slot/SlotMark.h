#pragma once

#include "engine/render/Sprite.h"
#include "kit/NodeState.h"
#include "slot/SlotMarks.h"

// A large mark: on the reels and on the mark bar, where it can carry a fever count.
class SlotMark : public engine::Sprite, public NodeState {
  public:
    static constexpr int kFeverLabelTag = 2;
    // The stock number's widest, in mark widths.
    static constexpr float kFeverLabelWidth = 1.35f;

    static SlotMark* create(slotMarks kind, int index);
    using engine::Sprite::init;
    virtual bool init(slotMarks kind, int index);

    virtual int getMarkNum() const { return markNum_; }
    virtual void setMarkNum(int kind) { markNum_ = kind; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getFeverNum() const { return feverNum_; }
    virtual void setFeverNum(int count) { feverNum_ = count; }

    // Shows `count` on the mark; 0 leaves the mark as it is. The number bounces only
    // when it changes.
    void addFeverNum(int count);
    void removeFeverNum();

    nlohmann::ordered_json describeState() const override;

  protected:
    SlotMark() = default;

  private:
    int markNum_ = 0;
    int index_ = 0;
    int feverNum_ = 0;
};
