#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class BackKeyDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// Runs the frame loop and owns the scheduler, the action manager and the input
// dispatchers. One per process; it is never destroyed, so nodes may reach it from
// their destructors at any time.
class Director {
  public:
    static Director& instance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The first scene enters at once (onEnter, then onEnterTransitionDidFinish).
    void runWithScene(Scene* scene);
    // At the start of the next frame the running scene exits and is cleaned up, then
    // the new one enters. A later call before that frame wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    // Actions and schedules stop; drawing and input go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // mainLoop does nothing at all until startAnimation.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // The window in points: the design size, shown letterboxed in the frame.
    Size getWinSize() const { return designSize_; }
    void setDesignResolutionSize(float width, float height);
    // Pixels of artwork per point.
    void setContentScaleFactor(float scale) { contentScaleFactor_ = scale; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    // The window's size in pixels.
    void setFrameSize(float width, float height) { frameSize_ = Size(width, height); }
    Size getFrameSize() const { return frameSize_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    BackKeyDispatcher* getBackKeyDispatcher() const { return backKeyDispatcher_.get(); }
    // Not owned; null draws nothing (the tree is still walked).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Off, frames skip the walk of the tree as well: for runs that never draw, where it is
    // a sixth of the time and has no other effect.
    void setWalksScene(bool walks) { walksScene_ = walks; }

    // Frames run by mainLoop and the time they covered, in seconds.
    uint64_t getTotalFrames() const { return totalFrames_; }
    double getTotalTime() const { return totalTime_; }

    // One frame: run what other threads posted, swap in a replacing scene, step the
    // scheduler (and with it the actions) unless paused, draw, drain the autorelease pool.
    void mainLoop(float dt);

    // Ends the run: the running scene exits, is cleaned up and released, a pending
    // one is dropped, schedules, actions and input handlers are cleared, the loop
    // runs unpaused and walking the scene again, the counters restart and the pool is drained.
    void reset();

  private:
    Director();
    void swapScene();
    void drawScene();

    std::unique_ptr<Scheduler> scheduler_;
    ActionManager* actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<BackKeyDispatcher> backKeyDispatcher_;
    Renderer* renderer_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool paused_ = false;
    bool animating_ = true;
    bool walksScene_ = true;
    Size designSize_;
    Size frameSize_;
    float contentScaleFactor_ = 1;
    uint64_t totalFrames_ = 0;
    double totalTime_ = 0;
};

}  // namespace engine
