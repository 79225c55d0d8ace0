/*
 * Connects a node to the touch and back-key dispatchers while it is running. The setters store
 * what is wanted; onEnter registers accordingly, onExit removes the layer from both dispatchers,
 * and a setter that changes something on a running layer updates the dispatcher at once where the
 * setting is in use. On a layer that is not running the setting simply waits for onEnter.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

TouchDispatcher& touchDispatcher() {
    return *Director::instance().getTouchDispatcher();
}

BackKeyDispatcher& backKeyDispatcher() {
    return *Director::instance().getBackKeyDispatcher();
}

}  // namespace

Layer* Layer::create() {
    auto* layer = new Layer();
    return finishCreate(layer, layer->init());
}

Layer::~Layer() {
    // Runs even for a layer that never entered, so both dispatchers have to outlive every layer.
    touchDispatcher().removeHandler(this);
    backKeyDispatcher().removeHandler(this);
}

bool Layer::init() {
    if (!Node::init())
        return false;
    coverWindow();
    return true;
}

// Registered before the children enter, so a layer comes before its child layers
// among handlers of equal priority.
void Layer::onEnter() {
    if (touchEnabled_)
        registerTouchHandler();
    if (backKeyEnabled_)
        backKeyDispatcher().addHandler(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Both are removed without looking at the enabled flags, which stay set so that the next
    // onEnter registers again.
    touchDispatcher().removeHandler(this);
    backKeyDispatcher().removeHandler(this);
    Node::onExit();
}

void Layer::registerTouchHandler() {
    // Only targeted handlers take swallowsTouches_; in the other mode the setting has no effect.
    if (touchMode_ == TouchMode::OneByOne)
        touchDispatcher().addTargetedHandler(this, touchPriority_, swallowsTouches_);
    else
        touchDispatcher().addStandardHandler(this, touchPriority_);
}

void Layer::reregisterTouches() {
    // A stopped layer or one with touches off needs nothing now: registerTouchHandler reads the
    // new values when it next runs.
    if (isRunning() && touchEnabled_)
        registerTouchHandler();
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        registerTouchHandler();
    else
        touchDispatcher().removeHandler(this);
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority)
        return;
    touchPriority_ = priority;
    reregisterTouches();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows)
        return;
    swallowsTouches_ = swallows;
    reregisterTouches();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode)
        return;
    touchMode_ = mode;
    reregisterTouches();
}

void Layer::setBackKeyEnabled(bool enabled) {
    if (backKeyEnabled_ == enabled)
        return;
    backKeyEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        backKeyDispatcher().addHandler(this);
    else
        backKeyDispatcher().removeHandler(this);
}

bool Layer::touchBegan(Touch*) {
    return false;
}

void Layer::touchMoved(Touch*) {}

void Layer::touchEnded(Touch*) {}

void Layer::touchCancelled(Touch*) {}

void Layer::backKeyPressed() {}

}  // namespace engine
