/*
 * Runs the frame loop and holds the running scene. Each mainLoop() drains queued main-thread work,
 * swaps scenes, steps the scheduler, draws and drains the autorelease pool, in that order.
 * replaceScene() only parks a scene in nextScene_, so the outgoing scene is not torn down while
 * its own code is asking for the change.
 */
#include "engine/core/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Scheduler.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::instance() {
    // Never deleted, so code that runs during static destruction can still reach it.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(new ActionManager()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      backKeyDispatcher_(std::make_unique<BackKeyDispatcher>()) {
    // Registered at system priority, which Scheduler::unscheduleAll() spares, so actions still run
    // after reset().
    scheduler_->scheduleUpdate(actionManager_, Scheduler::kSystemPriority, false,
                               [manager = actionManager_](float dt) { manager->update(dt); });
}

void Director::runWithScene(Scene* scene) {
    if (!scene)
        return;
    if (runningScene_ || nextScene_) {
        log("Director::runWithScene: a scene runs already; replacing it");
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    // Retained before the release below, since the scene passed in may be the one already waiting.
    scene->retain();
    if (nextScene_)
        nextScene_->release();
    nextScene_ = scene;
}

void Director::swapScene() {
    if (!nextScene_)
        return;
    Scene* outgoing = runningScene_;
    runningScene_ = nextScene_;
    // Cleared before the scene callbacks run, so a replaceScene() made from one of them is kept
    // for the next frame.
    nextScene_ = nullptr;
    if (outgoing) {
        outgoing->onExit();
        outgoing->cleanup();
        outgoing->release();
    }
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
}

void Director::setDesignResolutionSize(float width, float height) {
    designSize_ = Size(width, height);
}

void Director::mainLoop(float dt) {
    if (!animating_)
        return;
    MainThreadQueue::instance().drain();
    swapScene();
    // Pausing stops updates, timers and actions, while scene swaps and drawing go on.
    if (!paused_)
        scheduler_->update(dt);
    drawScene();
    AutoreleasePool::instance().drain();
    ++totalFrames_;
    totalTime_ += dt;
}

void Director::drawScene() {
    if (runningScene_ && walksScene_)
        runningScene_->visit(renderer_, AffineTransform::identity(), 255, Color3B::white());
}

void Director::reset() {
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (Scene* scene = runningScene_) {
        runningScene_ = nullptr;
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    // Comes after the scene's exit, so that whatever its callbacks scheduled is dropped too.
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    touchDispatcher_->removeAllHandlers();
    backKeyDispatcher_->removeAllHandlers();
    paused_ = false;
    animating_ = true;
    walksScene_ = true;
    totalFrames_ = 0;
    totalTime_ = 0;
    AutoreleasePool::instance().drain();
}

}  // namespace engine
