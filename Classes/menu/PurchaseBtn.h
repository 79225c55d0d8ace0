#pragma once

#include <string>

#include "engine/ui/MenuItemImage.h"

// A row of the jewel shop: the jewel icon, the pack's name and the store's price for it.
class PurchaseBtn : public engine::MenuItemImage {
  public:
    static constexpr int kLabelTag = 4;
    static constexpr int kPriceTag = 5;
    static constexpr int kIconTag = 6;
    static constexpr const char* kPicture = "Box_MessageBtn.png";

    static PurchaseBtn* create(engine::Ref* target, engine::MenuHandler selector,
                               const std::string& text);
    using engine::MenuItemImage::initWithTarget;
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                const std::string& text);

    // The price as the store words it.
    virtual void setPrice(const std::string& price);

  protected:
    PurchaseBtn() = default;
};
