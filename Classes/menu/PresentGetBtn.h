/*
 * Declares a button that carries the id and number of the present it stands for. Creation takes
 * only the target, the selector and the text, so the id is empty and the number zero until the
 * setters run.
 */
#pragma once

#include <string>

#include "engine/ui/MenuItemImage.h"
#include "kit/NodeState.h"

// A treasure row that pays jewels: the push present or one present of the server.
class PresentGetBtn : public engine::MenuItemImage, public NodeState {
  public:
    static constexpr int kIconTag = 3;
    static constexpr int kLabelTag = 5;

    static PresentGetBtn* create(engine::Ref* target, engine::MenuHandler selector,
                                 const std::string& text);
    // Returns false when the background picture cannot be set up; a label that cannot be created
    // still leaves a usable row.
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                const std::string& text);

    virtual std::string getPresentId() { return presentId_; }
    virtual void setPresentId(std::string presentId) { presentId_ = std::move(presentId); }
    virtual int getPresentNum() { return presentNum_; }
    virtual void setPresentNum(int presentNum) { presentNum_ = presentNum; }

    nlohmann::ordered_json describeState() const override;

  protected:
    PresentGetBtn() = default;

  private:
    using engine::MenuItemImage::initWithTarget;

    std::string presentId_;
    int presentNum_ = 0;
};
