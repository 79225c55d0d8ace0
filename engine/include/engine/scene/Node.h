#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Touch;

// The scene graph's element. Coordinates are design points, origin bottom left, y up.
class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;
    virtual bool init();

    // Children are kept ordered by z, ties in order of arrival. addChild(child) and
    // addChild(child, z) keep the child's own z and tag. Subclasses override the
    // three-argument form (and add `using Node::addChild;`).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // The first child in child order with the tag, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Removing with cleanup also stops the child's (and its descendants') actions and schedules.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    // The child moves behind the children that already have the new z.
    virtual void reorderChild(Node* child, int zOrder);
    int getZOrder() const { return zOrder_; }
    // Reorders in the parent when there is one.
    void setZOrder(int zOrder);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    // Fractions of the content size: (0, 0) bottom left, (0.5, 0.5) centre.
    virtual void setAnchorPoint(const Point& anchorPoint);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The X scale; meaningful as "the" scale when both are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // The node's origin sits at its position, while the anchor stays the pivot of
    // rotation and scale. Scenes and layers start this way.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPoint_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    // When enabled, the node's displayed opacity (colour) multiplies its children's.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, with node points measured from the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's coordinates.
    Rect boundingBox() const;

    // The base versions mark the node running and resume its actions and schedules,
    // then pass the call on to the children; onExit passes it on first, then pauses.
    // Overrides call the base first in onEnter and last in onExit.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and schedules here and in every descendant.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions run while the node is running and not paused.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // update(dt) every frame; lower priorities run first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    template <typename T>
    void schedule(void (T::*selector)(float), float interval = 0,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0) {
        static_assert(std::is_base_of_v<Node, T>, "schedule a member function of a Node class");
        scheduler_->schedule(this, static_cast<ScheduleSelector>(selector), interval, repeat, delay,
                             schedulesPaused());
    }
    template <typename T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*selector)(float)) {
        scheduler_->unschedule(this, static_cast<ScheduleSelector>(selector));
    }
    template <typename T>
    bool isScheduled(void (T::*selector)(float)) const {
        return scheduler_->isScheduled(const_cast<Node*>(this),
                                       static_cast<ScheduleSelector>(selector));
    }
    // Every selector and the update.
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Draws the subtree: skips invisible nodes, works out the world transform and the
    // displayed opacity and colour, visits children with z < 0, draws itself, then the
    // rest. `renderer` may be null for a walk without drawing. Clipping nodes wrap it.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld,
                       uint8_t parentOpacity, Color3B parentColor);
    // Draws this node alone; nothing in Node.
    virtual void draw(Renderer* renderer, const AffineTransform& toWorld, uint8_t displayedOpacity,
                      Color3B displayedColor);

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }

  protected:
    Node();
    // Scenes and layers: the window's size, placed by their origin, turning about the centre.
    void coverWindow();

  private:
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    bool schedulesPaused() const { return !running_ || paused_; }

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int zOrder_ = 0;
    int tag_ = kInvalidTag;

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPoint_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
};

}  // namespace engine
