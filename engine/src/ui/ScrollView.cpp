/*
 * Shows part of a larger container node through a fixed window and lets the user drag it. The
 * scroll position is simply the container's position, which touches, scrollBy() and the offset
 * setters all write. A drag runs from touchBegan() through touchMoved() to finishTouch(), which
 * animates the container back if it was pulled past its limits. That animation carries
 * kSettleActionTag, so that whoever moves the container next can stop it first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/action/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    return finishCreate(view, view->init());
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    return finishCreate(view, view->initWithViewSize(viewSize, container));
}

bool ScrollView::init() {
    return initWithViewSize(Director::instance().getWinSize());
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init())
        return false;
    viewSize_ = viewSize;
    // With no container given, an empty node stands in, because the offset methods use container_
    // without checking it.
    setContainer(container ? container : Node::create());
    setContentSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    // Children go into the container so that they scroll with it; the container itself, and
    // anything added before there is one, belongs to the layer.
    if (child == container_ || !container_)
        Layer::addChild(child, zOrder, tag);
    else
        container_->addChild(child, zOrder, tag);
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
}

void ScrollView::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    if (container_)
        container_->setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_)
        return;
    // A replacement container takes over the scroll position of the old one.
    const Point offset = container_ ? container_->getPosition() : Point();
    if (container_)
        Layer::removeChild(container_, true);
    container_ = container;
    container_->ignoreAnchorPointForPosition(true);
    container_->setAnchorPoint(Point());
    container_->setPosition(offset);
    Layer::addChild(container_, 0, container_->getTag());
    container_->setContentSize(getContentSize());
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kSettleDuration);
        return;
    }
    // A settle animation still running would overwrite the new position. The offset is not clamped
    // here, so a caller can place the content outside its limits.
    container_->stopActionByTag(kSettleActionTag);
    container_->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    container_->stopActionByTag(kSettleActionTag);
    auto* move = MoveTo::create(duration, offset);
    move->setTag(kSettleActionTag);
    container_->runAction(move);
}

Point ScrollView::getContentOffset() const {
    return container_->getPosition();
}

void ScrollView::scrollBy(float amount) {
    if (dragging_)
        return;
    Point offset = container_->getPosition();
    // Any direction other than Horizontal scrolls vertically here, even one in which a drag moves
    // both axes.
    if (direction_ == ScrollViewDirection::Horizontal)
        offset.x += amount;
    else
        offset.y += amount;
    container_->stopActionByTag(kSettleActionTag);
    container_->setPosition(clampedOffset(offset));
}

Point ScrollView::minContainerOffset() const {
    const Size content = getContentSize();
    const float x = std::min(viewSize_.width - content.width * container_->getScaleX(), 0.0f);
    // Unlike x, y may be positive, which holds short content at the top. Content 200 high in a
    // view of 300 gives 100 as both lowest and highest offset; content 1000 high gives -700 to 0.
    const float y = viewSize_.height - content.height * container_->getScaleY();
    return {x, y};
}

Point ScrollView::maxContainerOffset() const {
    return {0.0f, std::max(minContainerOffset().y, 0.0f)};
}

Point ScrollView::clampedOffset(const Point& offset) const {
    // std::clamp needs low not above high. That holds because the lowest x is capped at 0 and the
    // highest y is at least the lowest.
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().apply(Rect(Point(), viewSize_));
}

bool ScrollView::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool ScrollView::touchBegan(Touch* touch) {
    // A second finger is refused while one is dragging, and so is a touch when any ancestor is
    // hidden.
    if (dragging_ || !isShownOnScreen() || !getViewRect().containsPoint(touch->getLocation()))
        return false;
    container_->stopActionByTag(kSettleActionTag);
    dragging_ = true;
    touchMoved_ = false;
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!dragging_)
        return;
    // Both points are converted before subtracting, so the content keeps up with the finger in a
    // scaled view: at scale 2, a move of 10 shifts the offset by 5.
    const Point delta =
        convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    Point offset = container_->getPosition();
    if (direction_ != ScrollViewDirection::Vertical)
        offset.x += delta.x;
    if (direction_ != ScrollViewDirection::Horizontal)
        offset.y += delta.y;
    // A bounceable view may be pulled past its limits during the drag; settle() brings it back
    // afterwards.
    if (!bounceable_)
        offset = clampedOffset(offset);
    touchMoved_ = true;
    container_->setPosition(offset);
}

void ScrollView::touchEnded(Touch*) {
    finishTouch();
}

void ScrollView::touchCancelled(Touch*) {
    finishTouch();
}

void ScrollView::finishTouch() {
    if (!dragging_)
        return;
    dragging_ = false;
    settle();
}

void ScrollView::settle() {
    // With limits of -700 to 0, content let go at y = 40 glides back to 0, while content at -50
    // stays put and starts no animation.
    const Point target = clampedOffset(container_->getPosition());
    if (target != container_->getPosition())
        setContentOffsetInDuration(target, kSettleDuration);
}

void ScrollView::onExit() {
    // Without this reset, a view that leaves the scene during a drag could go on refusing touches,
    // because touchBegan() turns them down while dragging_ is set.
    dragging_ = false;
    touchMoved_ = false;
    Layer::onExit();
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld,
                       uint8_t parentOpacity, Color3B parentColor) {
    if (!isVisible())
        return;
    // The decision is taken once, so each pushScissor() gets its popScissor() even if the flag
    // changes while the children are drawn.
    const bool clip = renderer && clippingToBounds_;
    if (clip) {
        const AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
        renderer->pushScissor(toWorld.apply(Rect(Point(), viewSize_)));
    }
    Layer::visit(renderer, parentToWorld, parentOpacity, parentColor);
    if (clip)
        renderer->popScissor();
}

}  // namespace engine
