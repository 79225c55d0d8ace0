/*
 * Steps the shared Director frame by frame and checks what one frame does and in what order:
 * queued call-backs, the scene swap, timers and actions, drawing, and the release of autoreleased
 * objects. RecordingScene writes its life-cycle events into the fixture's list and counts draws
 * and ticks, and Tracked flips a bool, so a test compares plain values afterwards. Time passes
 * only in runFrames, by 1/60 s a frame, so positions and frame numbers can be worked out
 * beforehand.
 */
#include "EngineTest.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Scheduler.h"

using namespace engine;

namespace {

// A scene that logs "name:event" for its call-backs, its draws and its timer.
class RecordingScene : public Scene {
  public:
    static RecordingScene* create(std::vector<std::string>* log, std::string name) {
        auto* scene = new RecordingScene(log, std::move(name));
        return finishCreate(scene, scene->init());
    }
    // The destructor writes through log_, so the list must outlive the scene. The fixture's list
    // does, because TearDown resets the Director before the fixture's members go.
    ~RecordingScene() override { log_->push_back(name_ + ":deleted"); }
    void onEnter() override {
        log_->push_back(name_ + ":enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_->push_back(name_ + ":finish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(name_ + ":exit");
    }
    void cleanup() override {
        Scene::cleanup();
        log_->push_back(name_ + ":cleanup");
    }
    void draw(Renderer*, const AffineTransform&, uint8_t, Color3B) override { ++draws; }
    void tick(float) { ++ticks; }

    int draws = 0;
    int ticks = 0;

  private:
    RecordingScene(std::vector<std::string>* log, std::string name)
        : log_(log), name_(std::move(name)) {}
    std::vector<std::string>* log_;
    std::string name_;
};

struct Tracked : Ref {
    explicit Tracked(bool* alive) : alive_(alive) { *alive_ = true; }
    ~Tracked() override { *alive_ = false; }
    bool* alive_;
};

}  // namespace

TEST_F(EngineTest, WindowSizeIsTheDesignSize) {
    // Twice the fixture's design size of 320 x 568 in both directions: the pixel size must not
    // show through in getWinSize or in the size of a new scene.
    director().setFrameSize(640, 1136);
    director().setContentScaleFactor(2);
    EXPECT_EQ(director().getWinSize(), Size(320, 568));
    EXPECT_EQ(director().getFrameSize(), Size(640, 1136));
    EXPECT_EQ(runScene()->getContentSize(), Size(320, 568));
}

TEST_F(EngineTest, ReplaceSceneSwapsAtTheStartOfTheNextFrame) {
    RecordingScene* first = RecordingScene::create(&events, "first");
    director().runWithScene(first);
    // After this frame the pool no longer holds the first scene, so the swap below deletes it on
    // the spot, before the second one enters.
    runFrames(1);
    events.push_back("replace");
    RecordingScene* second = RecordingScene::create(&events, "second");
    director().replaceScene(second);
    EXPECT_EQ(director().getRunningScene(), first);
    // The two markers stand next to each other in the expected list, which shows that replaceScene
    // itself calls nothing on either scene.
    events.push_back("frame");
    runFrames(1);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(second->draws, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"first:enter", "first:finish", "replace", "frame",
                                                "first:exit", "first:cleanup", "first:deleted",
                                                "second:enter", "second:finish"}));
}

// The splash pattern: after entering, a 0.5 s delay and a call that replaces the scene.
TEST_F(EngineTest, SceneReplacedFromAnActionRunsNextFrame) {
    RecordingScene* splash = RecordingScene::create(&events, "splash");
    director().runWithScene(splash);
    int replacedIn = 0;
    splash->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                           // 0.5 s at 60 frames a second is 30 frames, and
                                           // runFrames counts up before it calls mainLoop, so this
                                           // runs in frame 30. The swap then waits for frame 31.
                                           replacedIn = frame;
                                           director().replaceScene(
                                               RecordingScene::create(&events, "menu"));
                                       })));
    runFrames(31);
    EXPECT_EQ(replacedIn, 30);
    EXPECT_EQ(events.back(), "menu:finish");
}

TEST_F(EngineTest, PauseStopsActionsAndSchedulesButNotDrawing) {
    RecordingScene* scene = RecordingScene::create(&events, "scene");
    director().runWithScene(scene);
    scene->schedule(&RecordingScene::tick);
    // 60 points in 1 s is 1 point a frame: x is 3 after three frames, still 3 after thirty paused
    // ones and 6 after three more. Drawing goes on meanwhile, 3 + 30 = 33.
    scene->runAction(MoveBy::create(1, Point(60, 0)));
    runFrames(3);
    director().pause();
    EXPECT_TRUE(director().isPaused());
    runFrames(30);
    EXPECT_EQ(scene->ticks, 3);
    EXPECT_NEAR(scene->getPositionX(), 3, 1e-3);
    EXPECT_EQ(scene->draws, 33);
    director().resume();
    runFrames(3);
    EXPECT_EQ(scene->ticks, 6);
    EXPECT_NEAR(scene->getPositionX(), 6, 1e-3);
}

TEST_F(EngineTest, FramesWithoutTheWalkStillRunEverythingElse) {
    RecordingScene* scene = RecordingScene::create(&events, "scene");
    director().runWithScene(scene);
    scene->schedule(&RecordingScene::tick);
    scene->runAction(MoveBy::create(1, Point(60, 0)));
    director().setWalksScene(false);
    runFrames(3);
    director().setWalksScene(true);
    EXPECT_EQ(scene->ticks, 3);
    EXPECT_NEAR(scene->getPositionX(), 3, 1e-3);
    EXPECT_EQ(scene->draws, 0);
    // Drawing resumes with a single draw; the three frames without the walk are not made up for.
    runFrames(1);
    EXPECT_EQ(scene->draws, 1);
}

TEST_F(EngineTest, StoppedFrameLoopDoesNothingAtAll) {
    RecordingScene* scene = RecordingScene::create(&events, "scene");
    director().runWithScene(scene);
    scene->schedule(&RecordingScene::tick);
    bool alive = false;
    finishCreate(new Tracked(&alive), true);
    bool posted = false;
    MainThreadQueue::instance().post([&] { posted = true; });
    // Stopped only once a timer, an autoreleased object and a posted call are waiting, so each
    // would show if a stopped frame let it through.
    director().stopAnimation();
    runFrames(10);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(scene->ticks, 0);
    EXPECT_EQ(scene->draws, 0);
    EXPECT_FALSE(posted);
    EXPECT_TRUE(alive);
    EXPECT_EQ(director().getTotalFrames(), 0u);
    director().startAnimation();
    // One frame now does it all once: ticks is 1 and not 11, so the ten stopped frames leave no
    // backlog.
    runFrames(1);
    EXPECT_EQ(scene->ticks, 1);
    EXPECT_EQ(scene->draws, 1);
    EXPECT_TRUE(posted);
    EXPECT_FALSE(alive);
    EXPECT_EQ(director().getTotalFrames(), 1u);
}

TEST_F(EngineTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    Scene* scene = runScene();
    bool made = false, kept = false;
    Tracked* keeper = nullptr;
    scene->runAction(CallFunc::create([&] {
        finishCreate(new Tracked(&made), true);
        keeper = finishCreate(new Tracked(&kept), true);
        keeper->retain();
    }));
    // Clears what the set-up left in the pool. The two Tracked objects are made later, inside the
    // frame, so it is the frame's own drain that they meet.
    AutoreleasePool::instance().drain();
    runFrames(1);
    EXPECT_FALSE(made);
    EXPECT_TRUE(kept);
    runFrames(5);
    EXPECT_TRUE(kept);
    keeper->release();
    EXPECT_FALSE(kept);
}

TEST_F(EngineTest, QueuedCallBacksRunBeforeTheFrameSteps) {
    RecordingScene* scene = RecordingScene::create(&events, "scene");
    director().runWithScene(scene);
    scene->scheduleOnce(&RecordingScene::tick, 0);
    // The text is built when the call runs, not when it is posted, so it catches the value of
    // ticks before this frame's timer fires.
    MainThreadQueue::instance().post(
        [&] { events.push_back("posted ticks=" + std::to_string(scene->ticks)); });
    runFrames(1);
    EXPECT_EQ(events.back(), "posted ticks=0");
    EXPECT_EQ(scene->ticks, 1);
}

TEST_F(EngineTest, ResetEndsTheRunCleanly) {
    RecordingScene* scene = RecordingScene::create(&events, "scene");
    director().runWithScene(scene);
    // No frame has run yet, so the pool still holds the first scene when the swap comes. That is
    // why its deletion is listed after pending has entered, unlike in the replace test above.
    director().replaceScene(RecordingScene::create(&events, "pending"));
    director().pause();
    runFrames(2);
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(director().getTotalFrames(), 0u);
    // The swap happens while paused; the first scene dies with the frame's pool.
    EXPECT_EQ(events, (std::vector<std::string>{"scene:enter", "scene:finish", "scene:exit",
                                                "scene:cleanup", "pending:enter", "pending:finish",
                                                "scene:deleted", "pending:exit", "pending:cleanup",
                                                "pending:deleted"}));
}
