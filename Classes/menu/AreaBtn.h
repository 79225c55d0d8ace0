/*
 * Declares a list button that remembers which area it stands for, so that the layer handling the
 * press can read the number back.
 */
#pragma once

#include "kit/NodeState.h"
#include "menu/ListBtn.h"

// An area of the area list; pressing it opens the area's stages.
class AreaBtn : public ListBtn, public NodeState {
  public:
    static constexpr int kMarkTag = 6;

    static AreaBtn* create(engine::Ref* target, engine::MenuHandler selector, int area);
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector, int area);

    virtual int getAreaNum() { return areaNum_; }
    // Changes the number alone; title and icon stay as initWithTarget made them.
    virtual void setAreaNum(int area) { areaNum_ = area; }

    nlohmann::ordered_json describeState() const override;

  protected:
    AreaBtn() = default;

  private:
    using engine::MenuItemImage::initWithTarget;

    int areaNum_ = 0;
};
