#pragma once

#include "engine/render/Sprite.h"
#include "kit/NodeState.h"

// The highlight on a mini-strip position that is in view.
class SlotCurrentMark : public engine::Sprite, public NodeState {
  public:
    static SlotCurrentMark* create();
    bool init() override;

    virtual int getPosIndex() const { return posIndex_; }
    virtual void setPosIndex(int index) { posIndex_ = index; }

    nlohmann::ordered_json describeState() const override;

  protected:
    SlotCurrentMark() = default;

  private:
    int posIndex_ = 0;
};
