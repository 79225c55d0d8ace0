/*
 * Checks on which frames timers and per-frame updates fire, and what happens when they are changed
 * in the middle of a step. Each Ticker reads the fixture's frame counter through a pointer and
 * stores the number at every call, so a test runs some frames and compares whole lists of frame
 * numbers. The expected numbers assume 60 frames to the second.
 */
#include <functional>

#include "EngineTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scheduler.h"

using namespace engine;

namespace {

// Counts and records the frames in which its selectors run.
class Ticker : public Node {
  public:
    // The ticker only borrows the counter, which must outlive it.
    static Ticker* create(int* frame) {
        auto* ticker = new Ticker(frame);
        return finishCreate(ticker, ticker->init());
    }
    // The frame is recorded before onTick runs, so a callback that unschedules or reschedules this
    // ticker cannot lose the current entry.
    void tick(float dt) {
        ticks.push_back(*frame_);
        lastDt = dt;
        if (onTick)
            onTick();
    }
    void other(float) { others.push_back(*frame_); }
    void update(float) override { updates.push_back(*frame_); }

    std::vector<int> ticks;
    std::vector<int> others;
    std::vector<int> updates;
    float lastDt = 0;
    std::function<void()> onTick;

  private:
    explicit Ticker(int* frame) : frame_(frame) {}
    int* frame_;
};

class SchedulerTest : public EngineTest {
  protected:
    // Starts a scene only if none is running, so tickers added one after another share it and
    // their order of scheduling can be tested.
    Ticker* addTicker() {
        if (!director().getRunningScene())
            runScene();
        Ticker* ticker = Ticker::create(&frame);
        director().getRunningScene()->addChild(ticker);
        return ticker;
    }
};

}  // namespace

// The reel steps every 3/70 s: 23 steps fit in one second at 60 fps.
TEST_F(SchedulerTest, IntervalOfThreeSeventiethsFiresTwentyThreeTimesASecond) {
    Ticker* ticker = addTicker();
    ticker->schedule(&Ticker::tick, 3.0f / 70);
    runFrames(60);
    // 3/70 s is about 2.57 frames, so 60 frames hold 23.3 intervals. The first is complete on
    // frame 3, and the selector receives the interval itself, not the 0.05 s that have passed by
    // then.
    EXPECT_EQ(ticker->ticks.size(), 23u);
    EXPECT_EQ(ticker->ticks.front(), 3);
    EXPECT_FLOAT_EQ(ticker->lastDt, 3.0f / 70);
}

// Over ten minutes the remainder kept at every firing keeps the count exact.
TEST_F(SchedulerTest, IntervalDoesNotDriftOverManyFirings) {
    Ticker* ticker = addTicker();
    ticker->schedule(&Ticker::tick, 1.0f);
    ticker->schedule(&Ticker::other, 0.01f);
    // 36000 frames are 600 s: 600 firings at 1 s and 60000 at 0.01 s, which is five firings in
    // every three frames.
    runFrames(36000);
    EXPECT_EQ(ticker->ticks.size(), 600u);
    EXPECT_EQ(ticker->ticks.back(), 36000);
    EXPECT_EQ(ticker->others.size(), 60000u);  // several firings per frame when due
}

TEST_F(SchedulerTest, RepeatDelayAndOnce) {
    Ticker* every = addTicker();
    Ticker* repeated = addTicker();
    Ticker* once = addTicker();
    every->schedule(&Ticker::tick);
    // The delay of 0.5 s ends on frame 30, then two repeats follow 15 frames apart. The repeat
    // count leaves out the first firing, so 2 gives three in all.
    repeated->schedule(&Ticker::tick, 0.25f, 2, 0.5f);
    once->scheduleOnce(&Ticker::tick, 0.1f);
    runFrames(120);
    EXPECT_EQ(every->ticks.size(), 120u);
    EXPECT_EQ(repeated->ticks, (std::vector<int>{30, 45, 60}));
    EXPECT_EQ(once->ticks, std::vector<int>{6});
    EXPECT_FALSE(once->isScheduled(&Ticker::tick));
}

TEST_F(SchedulerTest, UpdatesRunInPriorityOrderThenArrival) {
    std::vector<std::string> order;
    Scene* scene = runScene();
    struct Named : Node {
        Named(std::vector<std::string>* o, std::string n) : order(o), name(std::move(n)) {}
        void update(float) override { order->push_back(name); }
        std::vector<std::string>* order;
        std::string name;
    };
    // The nodes arrive out of priority order, so only sorting can put "first" ahead of "late"; the
    // two zeros show that equal priorities keep their order of arrival.
    for (auto [name, priority] :
         {std::pair{"late", 5}, {"first", -3}, {"zero-a", 0}, {"zero-b", 0}}) {
        auto* node = finishCreate(new Named(&order, name), true);
        scene->addChild(node);
        node->scheduleUpdateWithPriority(priority);
    }
    runFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "zero-a", "zero-b", "late"}));
}

TEST_F(SchedulerTest, UnschedulingDuringAStepIsSafeAndImmediate) {
    Ticker* first = addTicker();
    Ticker* second = addTicker();
    first->schedule(&Ticker::tick);
    second->schedule(&Ticker::tick);
    second->scheduleUpdate();
    // In frame 1 the update of second has already run when this is called, but its tick is still
    // to come and must be dropped at once.
    first->onTick = [&] {
        second->unscheduleAllSelectors();
        first->unschedule(&Ticker::tick);
        first->schedule(&Ticker::other);  // scheduled during the step: runs from the next one
    };
    runFrames(3);
    EXPECT_EQ(first->ticks, std::vector<int>{1});
    EXPECT_EQ(first->others, (std::vector<int>{2, 3}));
    EXPECT_EQ(second->updates, std::vector<int>{1});  // updates run before timers
    EXPECT_TRUE(second->ticks.empty());
}

TEST_F(SchedulerTest, TargetDestroyedDuringAStepIsNotCalledAgain) {
    Ticker* first = addTicker();
    Ticker* doomed = addTicker();
    first->schedule(&Ticker::tick);
    doomed->schedule(&Ticker::tick);
    doomed->scheduleUpdate();
    bool removed = false;
    // The parent holds the last reference, so the removal destroys doomed. The flag keeps frames 2
    // and 3 from using the dangling pointer.
    first->onTick = [&] {
        if (!removed)
            doomed->removeFromParentAndCleanup(false);
        removed = true;
    };
    AutoreleasePool::instance().drain();  // the parent holds the only reference now
    runFrames(3);  // the sanitizer build would catch a call on the destroyed ticker
    EXPECT_EQ(first->ticks.size(), 3u);
}

TEST_F(SchedulerTest, PausedAndNotRunningTargetsWait) {
    runScene();
    Ticker* offStage = Ticker::create(&frame);
    // No parent holds this node yet, so the test keeps its own reference until the release at the
    // end.
    offStage->retain();
    offStage->schedule(&Ticker::tick);
    Ticker* paused = addTicker();
    paused->schedule(&Ticker::tick);
    paused->scheduleUpdate();
    paused->pauseSchedulerAndActions();
    runFrames(3);
    EXPECT_TRUE(offStage->ticks.empty());
    EXPECT_TRUE(paused->ticks.empty());
    EXPECT_TRUE(paused->updates.empty());
    director().getRunningScene()->addChild(offStage);
    paused->resumeSchedulerAndActions();
    runFrames(2);
    // Both start on frame 4: the three frames spent waiting are not made up afterwards.
    EXPECT_EQ(offStage->ticks, (std::vector<int>{4, 5}));
    EXPECT_EQ(paused->ticks, (std::vector<int>{4, 5}));
    EXPECT_EQ(paused->updates, (std::vector<int>{4, 5}));
    offStage->release();
}

TEST_F(SchedulerTest, ReschedulingStartsTheTimerOver) {
    Ticker* ticker = addTicker();
    ticker->schedule(&Ticker::tick, 0.5f);
    runFrames(20);
    // 0.5 s is 30 frames. Counted from here the timer is due on frame 50; had the first 20 frames
    // still counted, it would have fired on frame 30.
    ticker->schedule(&Ticker::tick, 0.5f);
    runFrames(29);
    EXPECT_TRUE(ticker->ticks.empty());
    runFrames(1);
    EXPECT_EQ(ticker->ticks, std::vector<int>{50});
    ticker->onTick = [&] { ticker->schedule(&Ticker::tick); };  // from inside: next frame on
    // This interval is much shorter than a frame and would be due many times in frame 51.
    // Rescheduling from inside the first call drops the rest, so 51 appears once.
    ticker->schedule(&Ticker::tick, 0.001f);
    runFrames(2);
    EXPECT_EQ(ticker->ticks, (std::vector<int>{50, 51, 52}));
}
