#pragma once

#include "data/GameModel.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/NodeState.h"

// A companion of the party page: its ability now and after the next level, and the jewel
// price of that level.
class PartyBtn : public engine::MenuItemImage, public NodeState {
  public:
    static constexpr int kFigureTag = 4;
    static constexpr int kNameTag = 5;
    static constexpr int kLevelTag = 6;
    static constexpr int kLevelCaptionTag = 7;
    static constexpr int kAbilityTag = 8;
    static constexpr int kPercentTag = 9;
    static constexpr int kJewelCaptionTag = 10;
    static constexpr int kJewelIconTag = 11;
    static constexpr int kPriceTag = 12;

    static PartyBtn* create(engine::Ref* target, engine::MenuHandler selector, int abilityType);
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector, int abilityType);

    virtual int getAbilityType() { return abilityType_; }
    virtual void setAbilityType(int type) { abilityType_ = type; }
    // The highest level a button offers to raise: every figure of the next level fits an int.
    static constexpr int kTopLevel = 2147483647 - 2;

    virtual int getLevel() { return level_; }
    virtual void setLevel(int level) { level_ = level; }
    virtual int getPrice() { return price_; }
    virtual void setPrice(int price) { price_ = price; }

    void labelRefresh();
    // One level more, stored at once together with `payment` (what the level costs, as
    // changes of the player's balances) and the tutorial step it finishes, if any; false
    // when nothing could be stored.
    bool levelUp(const GameModel::PPChanges& payment = {},
                 std::optional<TutorialStep> step = std::nullopt);

    nlohmann::ordered_json describeState() const override;

  protected:
    PartyBtn() = default;

  private:
    using engine::MenuItemImage::initWithTarget;

    void setLabel(int tag, const std::string& text);

    int abilityType_ = 0;
    int level_ = 0;
    int price_ = 0;
};
