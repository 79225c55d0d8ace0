/*
 * Implements the scene-graph node: a tree in which a parent holds one reference to each child and
 * keeps its children sorted by z. Enter, exit and cleanup calls travel down that tree, and since
 * call-backs may edit it on the way, the loops walk a retained copy of the child list. Setters
 * mark a cached local matrix as stale, and the conversion methods and visit() build world
 * transforms from it. Actions and timers live in the shared managers under the node's address, so
 * they are paused, resumed and dropped along with the node.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace engine {
namespace {

// The product is formed as int, so 255 * 255 does not overflow. 255 is neutral and the division
// truncates: 128 with 128 gives 16384 / 255 = 64.
uint8_t multiplyOpacity(uint8_t own, uint8_t parent) {
    return static_cast<uint8_t>(own * parent / 255);
}

Color3B multiplyColor(Color3B own, Color3B parent) {
    return {multiplyOpacity(own.r, parent.r), multiplyOpacity(own.g, parent.g),
            multiplyOpacity(own.b, parent.b)};
}

// Keeps a list of nodes alive while call-backs may remove them from the tree.
class RetainedSnapshot {
  public:
    // Copies the list and takes one reference per node, so neither an edit of the source vector
    // nor a removal can upset the loop.
    explicit RetainedSnapshot(const std::vector<Node*>& nodes) : nodes_(nodes) {
        for (Node* node : nodes_)
            node->retain();
    }
    ~RetainedSnapshot() {
        for (Node* node : nodes_)
            node->release();
    }
    // A member-wise copy would hold the pointers without retaining them, and each node would then
    // be released once too often.
    RetainedSnapshot(const RetainedSnapshot&) = delete;
    RetainedSnapshot& operator=(const RetainedSnapshot&) = delete;
    const std::vector<Node*>& nodes() const { return nodes_; }

  private:
    std::vector<Node*> nodes_;
};

}  // namespace

Node::Node()
    : scheduler_(Director::instance().getScheduler()),
      actionManager_(Director::instance().getActionManager()) {}

Node* Node::create() {
    auto* node = new Node();
    return finishCreate(node, node->init());
}

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node, so its back pointer is cleared
        // before the parent's reference is given back.
        child->parent_ = nullptr;
        child->release();
    }
    // The update call-back captures a bare `this`, so it must be gone before the memory is.
    scheduler_->unscheduleAllForTarget(this);
    actionManager_->detachTarget(this);
}

bool Node::init() {
    return true;
}

void Node::addChild(Node* child) {
    // The null check only guards the read of the z order; a null child is passed on and logged by
    // the full overload.
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) {
        log("Node::addChild: no child to add");
        return;
    }
    // A child sits in one list at a time. It has to be removed from its old parent before it can
    // be added here.
    if (child->parent_) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    // This is the parent's own reference; detachChild() or the destructor gives it back.
    child->retain();
    // The z order has to be stored before insertChild(), which searches by it.
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    // A child that joins a running node catches up on the calls it missed; the second one is due
    // only if the transition is already over.
    if (running_) {
        child->onEnter();
        if (transitionFinished_)
            child->onEnterTransitionDidFinish();
    }
}

// upper_bound keeps arrival order among equal z.
void Node::insertChild(Node* child) {
    // The search relies on the list being sorted. With z orders 0, 0, 1 a new child of z 0 goes to
    // index 2, so it is drawn after the older zeros.
    auto position = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                     [](int z, const Node* n) { return z < n->zOrder_; });
    children_.insert(position, child);
}

// Looks at direct children only; if several share the tag, the first in z order is returned.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

// Exit and cleanup run while the child is still linked, so its call-backs can reach the parent.
// The extra reference keeps the child alive until the last line, even if a call-back removes it.
void Node::detachChild(Node* child, bool cleanup) {
    // Exit call-backs may change the children, so the child is looked up afterwards.
    child->retain();
    if (child->running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a call-back has already taken the child out, the list's reference went with it and only
    // the temporary one is left to release.
    if (it != children_.end() && child->parent_ == this) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

// The parent may hold the last reference, in which case this node is destroyed before the call
// returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    RetainedSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        // The exit call-back of an earlier child may have removed this one or moved it to another
        // parent.
        if (child->parent_ == this)
            detachChild(child, cleanup);
    }
}

// The list's reference simply moves along. The child lands after its equals, so passing the z
// order it already has still brings it to the front of them.
void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this)
        return;
    children_.erase(std::find(children_.begin(), children_.end(), child));
    child->zOrder_ = zOrder;
    insertChild(child);
}

// With a parent the sorted list has to change too; without one the value waits for addChild().
void Node::setZOrder(int zOrder) {
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

// This and the setters below only mark the matrix as stale, so several changes cost one rebuild.
// Children need no mark, because the cache covers just the step from this node to its parent.
void Node::setPosition(const Point& position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Point& anchorPoint) {
    anchorPoint_ = anchorPoint;
    transformDirty_ = true;
}

// Turns the fraction into points: (0.5, 0.5) on a 200 x 100 node is (100, 50).
Point Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformDirty_ = true;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformDirty_ = true;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPoint_ = ignore;
    transformDirty_ = true;
}

// Rebuilds the cached matrix on demand, so even const queries may write to the node.
AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_)
        return transform_;
    Point anchor = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    // The shift cancels the anchor offset subtracted below, so an unturned, unscaled node has its
    // origin corner at the position, while the anchor remains the pivot for rotation and scale.
    if (ignoreAnchorPoint_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Clockwise in a y-up space: (1, 0) turns towards (cos, -sin).
    double radians = rotation_ * std::numbers::pi / 180.0;
    auto cosine = static_cast<float>(std::cos(radians));
    auto sine = static_cast<float>(std::sin(radians));
    AffineTransform t;
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // Chosen so that the anchor lands exactly on (x, y). With scale 2, x 10 and anchor x 5, tx is
    // 10 - 2 * 5 = 0, and the anchor maps to 5 * 2 + 0 = 10.
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().inverse();
}

// Climbs to the root, putting each ancestor on the left so that the node's own transform applies
// first. The result is not cached, so the cost grows with depth.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor instead of the origin: on a 100 x 100 node anchored at its centre, node
// point (70, 50) becomes (20, 0).
Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

// The result is in the parent's space and covers the node's own content size; children that stick
// out are not counted.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(Point(), contentSize_));
}

void Node::onEnter() {
    // Set before the children are visited, so that a child added by one of their call-backs is
    // entered by addChild().
    running_ = true;
    if (!paused_) {
        scheduler_->resumeTarget(this);
        actionManager_->resumeTarget(this);
    }
    RetainedSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        // A child removed and added again by a sibling's onEnter() is already running and must not
        // enter twice.
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    // Set first, so that addChild() tells late arrivals itself; they are not in the snapshot.
    transitionFinished_ = true;
    RetainedSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        if (child->parent_ == this && child->running_)
            child->onEnterTransitionDidFinish();
    }
}

// Children leave before the node does, and the inner block drops their extra references before the
// node is paused. `paused_` is left alone, so a node paused by hand is still paused when it enters
// again.
void Node::onExit() {
    {
        RetainedSnapshot snapshot(children_);
        for (Node* child : snapshot.nodes()) {
            if (child->parent_ == this && child->running_)
                child->onExit();
        }
    }
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    running_ = false;
    transitionFinished_ = false;
}

// Stops actions and timers in the whole subtree but leaves the tree itself linked.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    RetainedSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        child->cleanup();
}

Action* Node::runAction(Action* action) {
    actionManager_->addAction(action, this, schedulesPaused());
    return action;
}

void Node::stopAllActions() {
    actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action that belongs to another node is left running.
    if (action && action->getTarget() == this)
        actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager_->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager_->getActionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::numberOfRunningActions() const {
    return actionManager_->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler_->scheduleUpdate(this, priority, schedulesPaused(), [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler_->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::unscheduleAllSelectors() {
    scheduler_->unscheduleAllForTarget(this);
}

// The flag outlasts the pause itself: onEnter() checks it and does not resume such a node.
void Node::pauseSchedulerAndActions() {
    paused_ = true;
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
}

// Off screen only the flag is cleared, and the next onEnter() does the resuming.
void Node::resumeSchedulerAndActions() {
    paused_ = false;
    if (running_) {
        scheduler_->resumeTarget(this);
        actionManager_->resumeTarget(this);
    }
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                 Color3B parentColor) {
    // Hiding a node hides its whole subtree, since the children are reached only from here.
    if (!visible_)
        return;
    AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
    uint8_t opacity = multiplyOpacity(opacity_, parentOpacity);
    Color3B color = multiplyColor(color_, parentColor);
    // Without cascading, children start again from full opacity and white, which also shuts out
    // the ancestors' values. Own 128 under parent 128 draws at 64; the children get 64 with
    // cascading, 255 without.
    uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    Color3B childColor = cascadeColor_ ? color : Color3B::white();
    // Both loops share the index and rely on the sorted list: with z orders -1, 0, 2 the first
    // child is drawn behind this node and the other two in front.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, toWorld, childOpacity, childColor);
    draw(renderer, toWorld, opacity, color);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, toWorld, childOpacity, childColor);
}

void Node::draw(Renderer*, const AffineTransform&, uint8_t, Color3B) {}

// With the anchor ignored, position (0, 0) fills the window, while scale and rotation still pivot
// on its centre.
void Node::coverWindow() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::instance().getWinSize());
}

}  // namespace engine
