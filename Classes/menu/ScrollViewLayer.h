#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class MenuEx;
class ScrollViewEx;

// A page holding one vertical list of buttons between a bottom and a top margin.
class ScrollViewLayer : public engine::Layer {
  public:
    static constexpr int kScrollViewTag = 1;
    static constexpr int kListMenuTag = 1;

    static ScrollViewLayer* create(float bottom, float top);
    virtual bool init(float bottom, float top);

    virtual ScrollViewEx* getScrollView() { return scrollView_; }
    virtual void setScrollView(ScrollViewEx* view) { scrollView_ = view; }
    MenuEx* getListMenu();

    // The list and the menu's tabs on or off together, around alerts and battle starts.
    virtual void setControll(bool enabled);

  protected:
    ScrollViewLayer() = default;
    using engine::Layer::init;

    // Lays the buttons out bottom to top, item 0 lowest, and shows the top of the list.
    void layOutList(const std::vector<engine::Node*>& buttons, float buttonHeight);

  private:
    ScrollViewEx* scrollView_ = nullptr;
};
