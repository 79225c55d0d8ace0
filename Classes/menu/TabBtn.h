/*
 * Declares a menu tab button that remembers which tab it stands for.
 */
#pragma once

#include "engine/ui/MenuItemImage.h"
#include "kit/NodeState.h"

// The numbers matter: each one is part of its tab's picture name, so 2 loads "Icon_Tab_2.png".
// Keep them running from 0 and in step with kTabCount.
enum tabBtnIndex : int {
    tabBtnIndexArea = 0,
    tabBtnIndexSlot = 1,
    tabBtnIndexParty = 2,
    tabBtnIndexPurchase = 3,
    tabBtnIndexSetting = 4,
};

// One of the menu's five tabs at the bottom of the window.
class TabBtn : public engine::MenuItemImage, public NodeState {
  public:
    static constexpr int kTabCount = 5;
    static constexpr engine::Color3B kDisabledColor{90, 90, 90};

    static TabBtn* create(engine::Ref* target, engine::MenuHandler selector, tabBtnIndex index);
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                tabBtnIndex index);

    virtual tabBtnIndex getTabBtnIndex() { return tabBtnIndex_; }
    // Changes the number only; the picture chosen in initWithTarget stays.
    virtual void setTabBtnIndex(tabBtnIndex index) { tabBtnIndex_ = index; }

    nlohmann::ordered_json describeState() const override;

  protected:
    TabBtn() = default;

  private:
    using engine::MenuItemImage::initWithTarget;

    tabBtnIndex tabBtnIndex_ = tabBtnIndexArea;
};
