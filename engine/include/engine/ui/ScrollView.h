#pragma once

#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollViewDirection { Horizontal, Vertical, Both };

// Shows a window of view size onto a larger container and lets the finger drag the
// container about. The content offset is the container's position; the content size
// is the container's size (setContentSize sets both). Children added to the scroll
// view go into the container. A touch is claimed only when it begins inside the view
// rectangle; on release the container settles back inside the content bounds.
class ScrollView : public Layer {
  public:
    // How long the container takes to settle, and an animated content offset to arrive.
    static constexpr float kSettleDuration = 0.15f;

    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    // A null container gets an empty node.
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    void setContentSize(const Size& size) override;
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    void setDirection(ScrollViewDirection direction) { direction_ = direction; }
    ScrollViewDirection getDirection() const { return direction_; }
    // When off, dragging stops at the content bounds instead of overshooting them.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }

    // Placed exactly where asked, without clamping; animated it arrives in kSettleDuration.
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point getContentOffset() const;
    // Moves the content by `amount` points along the scrolling direction (up for vertical
    // and both, right for horizontal), at once and within the bounds: the mouse wheel.
    void scrollBy(float amount);
    // The offsets between which a release leaves the container. A vertical list shorter
    // than its view sits at the view's top, a horizontal one at its left.
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    // The visible rectangle in world coordinates.
    Rect getViewRect() const;
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    void visit(Renderer* renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               Color3B parentColor) override;

  protected:
    ScrollView() = default;

  private:
    static constexpr int kSettleActionTag = 0x5c011;

    bool isShownOnScreen() const;
    Point clampedOffset(const Point& offset) const;
    void settle();
    void finishTouch();

    Node* container_ = nullptr;
    Size viewSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
};

}  // namespace engine
