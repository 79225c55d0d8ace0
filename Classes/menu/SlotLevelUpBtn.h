#pragma once

#include <cstdint>

#include "data/GameModel.h"
#include "data/PlayerKey.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/NodeState.h"
#include "slot/SlotMarks.h"

// A slot mark of the slot page: its level now and after the next, and the gold that costs.
class SlotLevelUpBtn : public engine::MenuItemImage, public NodeState {
  public:
    static constexpr int kMarkTag = 4;
    static constexpr int kLevelTag = 5;
    static constexpr int kLevelCaptionTag = 6;
    static constexpr int kGoldIconTag = 7;
    static constexpr int kPriceTag = 8;
    static constexpr int kLevelledMarks = PlayerKeys::kSymbolLevelCount;

    static SlotLevelUpBtn* create(engine::Ref* target, engine::MenuHandler selector,
                                  slotMarks kind);
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector, slotMarks kind);

    virtual slotMarks getSlotMarkNum() { return slotMarkNum_; }
    virtual void setSlotMarkNum(slotMarks kind) { slotMarkNum_ = kind; }

    // The highest level a button offers to raise: every figure of the next level fits an int.
    static constexpr int kTopLevel = 2147483647 - 2;

    // The stored level, read as 0 to kTopLevel whatever the file holds.
    int getLevel() const;
    // The gold the next level costs; 0 for a mark without levels.
    int64_t getPrice() const;
    void labelRefresh();
    // One level more, stored at once together with `payment` (what the level costs, as
    // changes of the player's balances) and the tutorial step it finishes, if any; false
    // when nothing could be stored.
    bool levelUp(const GameModel::PPChanges& payment = {},
                 std::optional<TutorialStep> step = std::nullopt);

    // The key of a mark's level, or null for the seven.
    static const PlayerKey* levelKey(slotMarks kind);

    nlohmann::ordered_json describeState() const override;

  protected:
    SlotLevelUpBtn() = default;

  private:
    using engine::MenuItemImage::initWithTarget;

    slotMarks slotMarkNum_ = slotMarkWeakAtack;
};
