/*
 * Checks in which frame an action ends or a call-back fires, and that errors do not build up over
 * long runs. Call-backs store the fixture's frame counter, which is 1 during the first frame run,
 * and the tests compare it with whole-number expectations. At 1/60 s a frame, a duration of n/60 s
 * must end in frame n. The tests go from a single delay through sequences and repeats to parallel
 * actions and actions started during a frame.
 */
#include <cmath>
#include <vector>

#include "EngineTest.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

using namespace engine;

namespace {

struct FrameStep {
    const char* name;
    float dt;
};

class DelayThenCall : public EngineTest, public ::testing::WithParamInterface<FrameStep> {};

}  // namespace

// 12 float steps of 1/60 land just above or just below 0.2 depending on rounding;
// either way the call-back belongs to frame 12.
TEST_P(DelayThenCall, FiresInFirstFrameInWhichTheDelayHasPassed) {
    Scene* scene = runScene();
    int firedIn = 0;
    scene->runAction(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { firedIn = frame; })));
    // Running well past frame 12 makes a late call-back show up as a wrong number, such as 13, and
    // not as a missing one.
    runFrames(30, GetParam().dt);
    EXPECT_EQ(firedIn, 12);
}

// The low and high cases are the floats next to 1/60 on either side. They push the sum of 12 steps
// both ways, so a bare comparison with 0.2 would not do for all three.
INSTANTIATE_TEST_SUITE_P(FrameSteps, DelayThenCall,
                         ::testing::Values(FrameStep{"exact", 1.0f / 60},
                                           FrameStep{"low", std::nextafter(1.0f / 60, 0.0f)},
                                           FrameStep{"high", std::nextafter(1.0f / 60, 1.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, LongSequenceOfDelaysDoesNotDrift) {
    Scene* scene = runScene();
    std::vector<FiniteTimeAction*> steps;
    std::vector<int> stepEnds;
    for (int i = 0; i < 100; ++i) {
        steps.push_back(DelayTime::create(0.1f));
        // The call-backs hold stepEnds by reference, so it must live until the frames have run.
        steps.push_back(CallFunc::create([&] { stepEnds.push_back(frame); }));
    }
    scene->runAction(Sequence::create(steps));
    // A hundred steps of 6 frames take 600; the other 10 leave room for a late step to be recorded
    // and named by the loop below.
    runFrames(610);
    ASSERT_EQ(stepEnds.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(stepEnds[i], 6 * (i + 1)) << "step " << i;
}

TEST_F(EngineTest, InstantActionsFireInTheFrameTheirTurnIsReached) {
    Scene* scene = runScene();
    // A sequence goes on through steps without duration in the same frame. So a fires in frame 1,
    // b and c share frame 6, and d follows 3 frames later in frame 9.
    scene->runAction(Sequence::create(
        CallFunc::create([&] { events.push_back("a@" + std::to_string(frame)); }),
        DelayTime::create(0.1f),
        CallFunc::create([&] { events.push_back("b@" + std::to_string(frame)); }),
        CallFunc::create([&] { events.push_back("c@" + std::to_string(frame)); }),
        DelayTime::create(0.05f),
        CallFunc::create([&] { events.push_back("d@" + std::to_string(frame)); })));
    runFrames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"a@1", "b@6", "c@6", "d@9"}));
}

// The time left over when one step ends moves the next step in the same frame.
TEST_F(EngineTest, SequenceHandsLeftoverTimeToTheNextStep) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Sequence::create(MoveBy::create(0.025f, Point(25, 0)),
                                     MoveTo::create(0.1f, Point(25, 100))));
    runFrames(2);  // 1/30 s: the first move is done and 1/120 s of the second has run
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    // The time left over is 1/30 - 0.025 = 1/120 s, a twelfth of the second move, so y is about
    // 8.33. Dropping the leftover would give 0.
    EXPECT_NEAR(node->getPositionY(), 100 * (1.0 / 30 - 0.025) / 0.1, 1e-3);
    runFrames(5);  // 7/60 s: 0.025 + 0.1 are not over yet
    EXPECT_LT(node->getPositionY(), 100);
    runFrames(1);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(EngineTest, RepeatsKeepTheirBeatOverManyRounds) {
    Scene* scene = runScene();
    std::vector<int> forever;
    std::vector<int> counted;
    // A round of 0.25 s is 15 frames, so 600 frames hold 40 rounds and the last one ends exactly
    // in frame 600. A round that lost its leftover time would push the later ones back.
    scene->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.25f), CallFunc::create([&] { forever.push_back(frame); }))));
    scene->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                                         counted.push_back(frame);
                                                     })),
                                    3));
    runFrames(600);
    ASSERT_EQ(forever.size(), 40u);
    EXPECT_EQ(forever.front(), 15);
    EXPECT_EQ(forever.back(), 600);
    EXPECT_EQ(counted, (std::vector<int>{6, 12, 18}));
}

TEST_F(EngineTest, SpawnRunsPartsTogetherAndLastsAsLongAsTheLongest) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int doneIn = 0;
    node->runAction(Sequence::create(
        Spawn::create(
            MoveBy::create(0.1f, Point(10, 0)), MoveBy::create(0.2f, Point(0, 20)),
            CallFunc::create([&] { events.push_back("spawned@" + std::to_string(frame)); })),
        CallFunc::create([&] { doneIn = frame; })));
    // At 0.1 s the short move is complete and the long one is halfway.
    runFrames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
    runFrames(10);
    EXPECT_FLOAT_EQ(node->getPositionY(), 20);
    EXPECT_EQ(events, std::vector<std::string>{"spawned@1"});
    // The step after the group waits for its longest part, 0.2 s or 12 frames, although the other
    // parts ended sooner.
    EXPECT_EQ(doneIn, 12);
}

// An action run from a call-back during a frame starts counting in the next frame,
// just like one run between frames.
TEST_F(EngineTest, ActionStartedDuringAFrameCountsFromTheNextFrame) {
    Scene* scene = runScene();
    int secondFired = 0;
    scene->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                          scene->runAction(Sequence::create(
                                              DelayTime::create(0.1f),
                                              CallFunc::create([&] { secondFired = frame; })));
                                      })));
    runFrames(20);
    // The second sequence is added in frame 6 and counts frames 7 to 12. If it were also given the
    // time of frame 6, it would fire in frame 11.
    EXPECT_EQ(secondFired, 12);
}
