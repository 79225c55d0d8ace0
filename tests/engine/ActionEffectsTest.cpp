/*
 * Runs each action on a node in a live scene and checks the node's state after a known number of
 * frames. Time moves only through runFrames, at 1/60 s a frame, so durations turn into frame
 * counts: 0.1 s is 6 frames. The first part compares interval actions at half time and at the end
 * through one parameterised test. The rest covers visibility, flips, frame animation, call-backs
 * and removal. Several tests also check ownership: an action holds its target or data until it is
 * finished or stopped, and small flags outside the objects tell when they die.
 */
#include <functional>

#include "EngineTest.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/CallFuncND.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/FlipTarget.h"
#include "engine/action/FlipX.h"
#include "engine/action/FlipY.h"
#include "engine/action/FrameDisplayTarget.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

// Stands in for the sprite: shows frames and flips.
class FrameNode : public Node, public FrameDisplayTarget, public FlipTarget {
  public:
    static FrameNode* create() {
        auto* node = new FrameNode();
        return finishCreate(node, node->init());
    }
    // Swaps the held frame for null through the same helper the setter uses, so the node's
    // reference is given back when it dies.
    ~FrameNode() override { assignRetained(frame_, static_cast<Ref*>(nullptr)); }
    void setDisplayFrame(Ref* frame) override { assignRetained(frame_, frame); }
    Ref* getDisplayFrame() const override { return frame_; }
    void setFlipX(bool flipped) override { flipX = flipped; }
    void setFlipY(bool flipped) override { flipY = flipped; }
    // Works only while a frame is set and that frame is a String, because the cast is unchecked.
    // The tests use Strings as frames for this reason.
    const std::string& frameName() const { return static_cast<String*>(frame_)->getString(); }

    bool flipX = false;
    bool flipY = false;

  private:
    Ref* frame_ = nullptr;
};

// Reports its own life and calls through pointers to variables of the test. Those variables must
// outlive the object, since the destructor still writes to one; in return the test can ask about
// the object after it has gone.
struct Tracked : Ref {
    Tracked(bool* alive, int* calls) : alive_(alive), calls_(calls) { *alive_ = true; }
    ~Tracked() override { *alive_ = false; }
    void call() { ++*calls_; }
    bool* alive_;
    int* calls_;
};

// One row of the table below. The rows are built before any test runs, so make is a factory: the
// action itself is created inside the test, once the engine is set up. The read function picks the
// one number that half and end describe.
struct EffectCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<float(Node*)> read;
    float half;
    float end;
};

class IntervalEffect : public EngineTest, public ::testing::WithParamInterface<EffectCase> {};

// Names serve as frames here, which lets a test tell by text which frame is showing.
Array* framesNamed(std::initializer_list<const char*> names) {
    Array* frames = Array::create();
    for (const char* name : names)
        frames->addObject(String::create(name));
    return frames;
}

}  // namespace

// Each action starts from a node at (10, 20), scale 2, rotation 350, opacity 200.
TEST_P(IntervalEffect, ReachesHalfwayAndEndState) {
    Scene* scene = runScene();
    Node* node = Node::create();
    node->setPosition(10, 20);
    node->setScale(2);
    node->setRotation(350);
    node->setOpacity(200);
    scene->addChild(node);
    node->runAction(GetParam().make());
    runFrames(30);
    // The wide tolerance is for opacity: FadeIn goes from 200 to 255 and is at 227.5 halfway,
    // between two whole values, and 0.51 accepts either neighbour.
    EXPECT_NEAR(GetParam().read(node), GetParam().half, 0.51f);
    runFrames(30);
    EXPECT_FLOAT_EQ(GetParam().read(node), GetParam().end);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The expected numbers follow from the start state. ScaleBy multiplies, so 2 by 3 ends at 6 and is
// at 4 halfway. RotateTo goes from 350 to 10 by adding 20 and not by turning back 340, and the
// result is left at 370 without wrapping. FadeIn starts from the current 200, not from 0.
INSTANTIATE_TEST_SUITE_P(
    Actions, IntervalEffect,
    ::testing::Values(EffectCase{"MoveTo", [] { return MoveTo::create(1, Point(110, 0)); },
                                 [](Node* n) { return n->getPositionX(); }, 60, 110},
                      EffectCase{"MoveBy", [] { return MoveBy::create(1, Point(0, -40)); },
                                 [](Node* n) { return n->getPositionY(); }, 0, -20},
                      EffectCase{"ScaleTo", [] { return ScaleTo::create(1, 1); },
                                 [](Node* n) { return n->getScaleX(); }, 1.5f, 1},
                      EffectCase{"ScaleToPerAxis", [] { return ScaleTo::create(1, 2, 4); },
                                 [](Node* n) { return n->getScaleY(); }, 3, 4},
                      EffectCase{"ScaleBy", [] { return ScaleBy::create(1, 3); },
                                 [](Node* n) { return n->getScaleY(); }, 4, 6},
                      EffectCase{"ScaleByPerAxis", [] { return ScaleBy::create(1, 0.5f, 1); },
                                 [](Node* n) { return n->getScaleX(); }, 1.5f, 1},
                      EffectCase{"RotateToTheShortWay", [] { return RotateTo::create(1, 10); },
                                 [](Node* n) { return n->getRotation(); }, 360, 370},
                      EffectCase{"RotateBy", [] { return RotateBy::create(1, -90); },
                                 [](Node* n) { return n->getRotation(); }, 305, 260},
                      EffectCase{"FadeTo", [] { return FadeTo::create(1, 100); },
                                 [](Node* n) { return float(n->getOpacity()); }, 150, 100},
                      EffectCase{"FadeIn", [] { return FadeIn::create(1); },
                                 [](Node* n) { return float(n->getOpacity()); }, 227.5f, 255},
                      EffectCase{"FadeOut", [] { return FadeOut::create(1); },
                                 [](Node* n) { return float(n->getOpacity()); }, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The reel's step: a new one-mark move starts every 3/70 s while the last may still
// have a frame to go; overlapping moves must add up.
TEST_F(EngineTest, OverlappingMovesAddUp) {
    Scene* scene = runScene();
    Node* strip = Node::create();
    scene->addChild(strip);
    float nextStep = 0;
    int steps = 0;
    for (int f = 0; f < 120; ++f) {
        // A step is due every 18/7 frames, about 2.57, so starts fall on f = 0, 3, 6, 8 and so on.
        // The move begun at 6 still has part of a frame to run when the one at 8 starts. The small
        // slack keeps rounding from delaying a step that falls exactly on a frame, as the eighth
        // does at f = 18.
        if (f * kFrame + 1e-6 >= nextStep) {
            strip->runAction(MoveBy::create(3.0f / 70, Point(0, -10)));
            ++steps;
            nextStep += 3.0f / 70;
        }
        runFrames(1);
    }
    // The last move starts at f = 119 and needs three frames, of which the loop ran one. With 47
    // moves the strip must end at -470; a move that wrote positions from its own start alone would
    // lose part of an overlapping one.
    runFrames(5);
    EXPECT_NEAR(strip->getPositionY(), -10.0f * steps, 1e-3);
}

TEST_F(EngineTest, BlinkTogglesAndRestoresVisibility) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // Each blink takes 0.2 s, or 12 frames, hidden for 6 and shown for 6. Entry i is the state
    // after frame i + 1, so the samples below are frames 3, 9 and 15, all well away from a switch
    // where rounding could matter.
    node->runAction(Blink::create(0.4f, 2));
    std::vector<bool> seen;
    for (int i = 0; i < 24; ++i) {
        runFrames(1);
        seen.push_back(node->isVisible());
    }
    EXPECT_FALSE(seen[2]);   // first half of the first blink: hidden
    EXPECT_TRUE(seen[8]);    // second half: shown
    EXPECT_FALSE(seen[14]);  // second blink, hidden again
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(EngineTest, ShowHideAndFlipActOnTheirTurn) {
    Scene* scene = runScene();
    FrameNode* node = FrameNode::create();
    scene->addChild(node);
    // The first two steps take no time and run in frame 1. The delay ends in frame 6, and the
    // three steps after it all run in that same frame, the last one undoing the first flip.
    node->runAction(Sequence::create(Hide::create(), FlipX::create(true), DelayTime::create(0.1f),
                                     Show::create(), FlipY::create(true), FlipX::create(false)));
    runFrames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->flipX);
    runFrames(5);
    EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(node->flipY);
    EXPECT_FALSE(node->flipX);
}

TEST_F(EngineTest, AnimateShowsFramesByTimeAndLoops) {
    Scene* scene = runScene();
    FrameNode* node = FrameNode::create();
    scene->addChild(node);
    Animation* animation = Animation::create(framesNamed({"f0", "f1", "f2"}), 0.1f, 2);
    node->runAction(Animate::create(animation));
    // No frame was set by hand, so reading the name here depends on runAction showing the first
    // frame at once.
    EXPECT_EQ(node->frameName(), "f0");  // shown before the first frame is drawn
    std::vector<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        runFrames(1);
        shown.push_back(node->frameName());
    }
    EXPECT_EQ(shown[4], "f0");
    EXPECT_EQ(shown[5], "f1");   // frame 6: 0.1 s
    EXPECT_EQ(shown[11], "f2");  // frame 12: 0.2 s
    EXPECT_EQ(shown[17], "f0");  // frame 18: the second loop
    EXPECT_EQ(shown[35], "f2");  // the end: the last frame stays
    // Two loops of three frames at 0.1 s last 0.6 s, which is 36 frames; the loop above ran 40.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(EngineTest, AnimateRestoresTheOriginalFrameOnlyWhenAsked) {
    Scene* scene = runScene();
    for (bool restore : {false, true}) {
        FrameNode* node = FrameNode::create();
        scene->addChild(node);
        String* original = String::create("original");
        node->setDisplayFrame(original);
        Animation* animation = Animation::create(framesNamed({"f0", "f1"}), 0.05f);
        animation->setRestoreOriginalFrame(restore);
        node->runAction(Animate::create(animation));
        // Two frames of 0.05 s end at 0.1 s, exactly in frame 6, so the restore must happen in the
        // frame that finishes the animation.
        runFrames(6);
        EXPECT_EQ(node->frameName(), restore ? "original" : "f1") << restore;
    }
}

TEST_F(EngineTest, AnimateForeverLoopsUntilStopped) {
    Scene* scene = runScene();
    FrameNode* node = FrameNode::create();
    scene->addChild(node);
    node->runAction(
        RepeatForever::create(Animate::create(Animation::create(framesNamed({"a", "b"}), 0.1f))));
    // One round lasts 0.2 s. Frame 12 is already the start of the second round and shows its first
    // frame; frame 18, at 0.3 s, is halfway through it.
    runFrames(12);
    EXPECT_EQ(node->frameName(), "a");
    runFrames(6);
    EXPECT_EQ(node->frameName(), "b");
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(EngineTest, CallBacksReceiveNodeAndData) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    bool dataAlive = false;
    int calls = 0;
    auto* data = new Tracked(&dataAlive, &calls);
    Node* seenNode = nullptr;
    Ref* seenData = nullptr;
    node->runAction(
        Sequence::create(CallFuncN::create([&](Node* n) { seenNode = n; }),
                         CallFuncND::create([&](Node*, Ref* d) { seenData = d; }, data)));
    data->release();  // the action keeps it
    EXPECT_TRUE(dataAlive);
    runFrames(1);
    EXPECT_EQ(seenNode, node);
    // The object is already destroyed at this point, so the two pointers are compared as addresses
    // only and must not be followed.
    EXPECT_EQ(seenData, data);
    EXPECT_FALSE(dataAlive);  // the finished action has gone, and the data with it
}

TEST_F(EngineTest, MemberCallBackKeepsItsTargetAliveUntilTheActionGoes) {
    Scene* scene = runScene();
    bool alive = false;
    int calls = 0;
    auto* target = new Tracked(&alive, &calls);
    scene->runAction(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create(target, &Tracked::call)));
    // Gives up the test's own reference, leaving the call-back as the holder. The target must
    // survive five frames of waiting and go once the call is made in frame 6.
    target->release();
    runFrames(5);
    EXPECT_TRUE(alive);
    EXPECT_EQ(calls, 0);
    runFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(alive);
}

// A node outside the tree whose idle call-back holds it: only stopping its actions frees it,
// and that must not pull the manager's bookkeeping out from under the stop.
TEST_F(EngineTest, StoppingTheActionThatHoldsItsNodeLastFreesTheNodeSafely) {
    runScene();
    struct Idle : Node {
        explicit Idle(bool* alive) : alive_(alive) { *alive_ = true; }
        ~Idle() override { *alive_ = false; }
        void start() {}
        bool* alive_;
    };
    ActionManager* actions = director().getActionManager();
    for (bool stopAll : {false, true}) {
        bool alive = false;
        auto* node = new Idle(&alive);
        // The call-back targets the node that runs it, which makes a cycle: the node lives as long
        // as its action does. The 5 s delay keeps the call from firing during the test.
        node->runAction(
            Sequence::create(DelayTime::create(5), CallFunc::create(node, &Idle::start)));
        // A second action gives the stop more than one entry to clear for this node.
        node->runAction(DelayTime::create(5));
        node->release();
        runFrames(1);
        ASSERT_TRUE(alive) << "held by its call-back";
        if (stopAll)
            actions->removeAllActions();
        else
            actions->removeAllActionsFromTarget(node);
        EXPECT_FALSE(alive);
        // The node has been destroyed, so the manager may use this pointer as a lookup key but
        // must not read through it.
        EXPECT_EQ(actions->numberOfRunningActionsInTarget(node), 0u);
    }
}

TEST_F(EngineTest, RemoveSelfEndsTheSequenceItIsPartOf) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    bool after = false;
    node->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(),
                                     CallFunc::create([&] { after = true; })));
    // The delay of 0.05 s ends in frame 3, where the node leaves the scene. Its actions stop with
    // it, so the call-back that would follow in the same frame must not run, then or later.
    runFrames(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    runFrames(3);
    EXPECT_FALSE(after);
}
