/*
 * Checks the node tree: child order, tag lookup, coordinate conversion, enter and exit calls, what
 * removal does to actions and schedules, and drawing. Recorder is the probe; it writes its
 * callbacks to a shared log and keeps the arguments of its last draw. The expected sequences
 * depend on whether an override logs before or after calling its base. Tests that never start a
 * scene drain the autorelease pool themselves.
 */
#include "EngineTest.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/base/AutoreleasePool.h"

using namespace engine;

namespace {

// Records its call-backs and what draw() is given, as "name:event".
class Recorder : public Node {
  public:
    // The log is borrowed, not owned, and has to outlive the node, since exit and cleanup still
    // write to it.
    static Recorder* create(std::vector<std::string>* log, std::string name) {
        auto* node = new Recorder(log, std::move(name));
        return finishCreate(node, node->init());
    }
    // Logs before the base call, which passes the event on to the children, so a parent's entry
    // comes ahead of theirs.
    void onEnter() override {
        log_->push_back(name_ + ":enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_->push_back(name_ + ":finish");
        Node::onEnterTransitionDidFinish();
    }
    // Logs after the base call, so the children's exits are listed before their parent's.
    // cleanup() follows the same pattern.
    void onExit() override {
        Node::onExit();
        log_->push_back(name_ + ":exit");
    }
    void cleanup() override {
        Node::cleanup();
        log_->push_back(name_ + ":cleanup");
    }
    void draw(Renderer*, const AffineTransform& toWorld, uint8_t opacity, Color3B color) override {
        log_->push_back(name_ + ":draw");
        // The local origin taken through the transform tells where in the world the node was
        // drawn.
        drawnAt = toWorld.apply(Point());
        drawnOpacity = opacity;
        drawnColor = color;
    }
    // Counts calls and ignores the time step, so tests can compare it with the number of frames
    // run.
    void tick(float) { ++ticks; }

    Point drawnAt;
    uint8_t drawnOpacity = 0;
    Color3B drawnColor;
    int ticks = 0;

  private:
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    std::vector<std::string>* log_;
    std::string name_;
};

// Lists the tags in stored child order, so a test can compare the whole order in one check.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren())
        tags.push_back(child->getTag());
    return tags;
}

// Rotation and scaling leave small float errors, so points are compared per axis within a
// tolerance.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

}  // namespace

TEST_F(EngineTest, ChildrenOrderByZThenArrival) {
    Node* parent = Node::create();
    // The second argument is z and the third the tag. Tags 10, 12 and 14 share z 1 and must keep
    // their order of arrival.
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), -1, 11);
    parent->addChild(Node::create(), 1, 12);
    parent->addChild(Node::create(), 0, 13);
    parent->addChild(Node::create(), 1, 14);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 10, 12, 14}));
    parent->reorderChild(parent->getChildByTag(10), 1);  // behind the others of z 1
    // The new z moves tag 11 from the front of the list to its end.
    parent->getChildByTag(11)->setZOrder(2);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{13, 12, 14, 10, 11}));
    AutoreleasePool::instance().drain();
}

TEST_F(EngineTest, TagLookupFindsTheFirstInChildOrder) {
    Node* parent = Node::create();
    Node* later = Node::create();
    Node* earlier = Node::create();
    // Added first but sorted last because of z 5, so the lookup below cannot pass by going through
    // arrival order.
    parent->addChild(later, 5, 1);
    parent->addChild(earlier, 0, 1);
    parent->addChild(Node::create(), 0, 2);
    EXPECT_EQ(parent->getChildByTag(1), earlier);
    EXPECT_EQ(parent->getChildByTag(3), nullptr);
    // Removes one match only; the other node with tag 1 is found from then on.
    parent->removeChildByTag(1);
    EXPECT_EQ(parent->getChildByTag(1), later);
    EXPECT_EQ(earlier->getParent(), nullptr);
    Node* plain = Node::create();
    plain->setTag(7);
    plain->setZOrder(-2);
    parent->addChild(plain);  // keeps its own tag and z
    EXPECT_EQ(parent->getChildren().front(), plain);
    EXPECT_EQ(parent->getChildByTag(7), plain);
    AutoreleasePool::instance().drain();
}

TEST_F(EngineTest, CoordinatesFollowAnchorScaleAndRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise: +x turns to -y
    parent->addChild(child);

    // The anchor of a 40 x 20 node is at local (20, 10) and sits on its position (10, 10). The
    // parent doubles that to (20, 20) and adds (100, 200), giving (120, 220).
    expectNear(child->convertToWorldSpace(Point(20, 10)), Point(120, 220));  // the anchor
    // 20 points right of the anchor. The clockwise quarter turn points that down, and the parent's
    // scale makes it 40, so y goes from 220 to 180.
    expectNear(child->convertToWorldSpace(Point(40, 10)), Point(120, 180));
    expectNear(child->convertToWorldSpace(Point(20, 20)), Point(140, 220));
    expectNear(child->convertToNodeSpace(Point(120, 180)), Point(40, 10));
    expectNear(child->convertToNodeSpaceAR(Point(120, 220)), Point(0, 0));
    expectNear(child->convertToWorldSpaceAR(Point(20, 0)), Point(120, 180));
    // The box is in the parent's space, before the parent's own scale. Turned, 40 x 20 becomes 20
    // x 40 around (10, 10), so it starts at (0, -10).
    Rect box = child->boundingBox();
    expectNear(box.origin, Point(0, -10));
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);

    child->setRotation(0);
    child->setScaleX(-1);  // mirrored about the anchor
    // The corner 20 left of the anchor flips to 20 right of it: (30, 0) in the parent, then (160,
    // 200) in the world.
    expectNear(child->convertToWorldSpace(Point(0, 0)), Point(160, 200));
    child->setScaleX(1);
    // Now the node's corner, not its anchor, sits on (10, 10), which is (120, 220) in the world.
    child->ignoreAnchorPointForPosition(true);
    expectNear(child->convertToWorldSpace(Point(0, 0)), Point(120, 220));
    AutoreleasePool::instance().drain();
}

TEST_F(EngineTest, EnterGoesDownAndExitComesBackUp) {
    Scene* scene = Scene::create();
    Recorder* parent = Recorder::create(&events, "parent");
    parent->addChild(Recorder::create(&events, "child"));
    scene->addChild(parent);
    director().runWithScene(scene);
    EXPECT_TRUE(parent->getChildren().front()->isRunning());
    parent->addChild(Recorder::create(&events, "late"));  // enters at once
    parent->removeFromParentAndCleanup(true);
    // The finish calls form a separate pass, made after the whole tree has entered. On removal all
    // the exits come before the first cleanup.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "parent:enter", "child:enter", "parent:finish", "child:finish",
                          "late:enter", "late:finish", "child:exit", "late:exit", "parent:exit",
                          "child:cleanup", "late:cleanup", "parent:cleanup"}));
}

TEST_F(EngineTest, ChildAddedDuringEnterFinishesTransitionOnce) {
    Scene* scene = Scene::create();
    struct Adder : Node {
        explicit Adder(std::vector<std::string>* e) : events(e) {}
        void onEnter() override {
            Node::onEnter();
            // The child arrives between its parent's enter and finish. If it were finished on
            // being added, the parent's own finish pass would reach it a second time.
            addChild(Recorder::create(events, "added"));
        }
        std::vector<std::string>* events;
    };
    scene->addChild(finishCreate(new Adder(&events), true));
    director().runWithScene(scene);
    EXPECT_EQ(events, (std::vector<std::string>{"added:enter", "added:finish"}));
}

TEST_F(EngineTest, RemovalWithCleanupStopsActionsAndSchedules) {
    Scene* scene = runScene();
    Recorder* kept = Recorder::create(&events, "kept");
    Recorder* cleaned = Recorder::create(&events, "cleaned");
    for (Recorder* node : {kept, cleaned}) {
        // Keeps both nodes alive after removal so they can be inspected, and lets one be added
        // again; the releases at the end balance this.
        node->retain();
        scene->addChild(node);
        node->runAction(MoveBy::create(1, Point(60, 0)));
        node->schedule(&Recorder::tick);
        // A child with its own action shows that cleanup reaches down the subtree.
        node->addChild(Node::create());
        node->getChildren().front()->runAction(DelayTime::create(1));
    }
    runFrames(6);
    kept->removeFromParentAndCleanup(false);
    cleaned->removeFromParentAndCleanup(true);
    EXPECT_EQ(cleaned->numberOfRunningActions(), 0u);
    EXPECT_EQ(cleaned->getChildren().front()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(cleaned->isScheduled(&Recorder::tick));
    runFrames(6);  // off the stage: paused, not stopped
    EXPECT_EQ(kept->ticks, 6);
    EXPECT_EQ(kept->numberOfRunningActions(), 1u);
    scene->addChild(kept);
    runFrames(6);
    EXPECT_EQ(kept->ticks, 12);
    // The node was on stage for 12 of the 18 frames. At a sixtieth of a second each, that is 12/60
    // of a 60-point move.
    EXPECT_NEAR(kept->getPositionX(), 12, 1e-3);
    kept->release();
    cleaned->release();
}

// The scheduler and the action manager must forget nodes that die while running
// (their running parent deleted without exiting); the sanitizer build catches a
// stale pointer.
TEST_F(EngineTest, DeletingARunningParentLeavesNoStalePointers) {
    runScene();
    Node* parent = Node::create();
    parent->retain();
    // Called by hand on a node outside the scene, so it counts as running although no scene will
    // ever make it exit.
    parent->onEnter();
    int ticks = 0;
    for (int i = 0; i < 5; ++i) {
        Recorder* child = Recorder::create(&events, "child");
        parent->addChild(child);
        child->runAction(MoveBy::create(1, Point(1, 0)));
        child->schedule(&Recorder::tick);
        // Registers the per-frame update next to the tick schedule and the action, so each child
        // is known in several places when it dies.
        child->scheduleUpdate();
    }
    runFrames(2);
    // Copied now, because the child is gone after the release below.
    ticks = static_cast<Recorder*>(parent->getChildren().front())->ticks;
    parent->release();  // the last reference: parent and running children go now
    runFrames(10);
    EXPECT_EQ(ticks, 2);
}

TEST_F(EngineTest, VisitDrawsBehindChildrenFirstAndCascades) {
    Scene* scene = runScene();
    Recorder* parent = Recorder::create(&events, "parent");
    parent->setPosition(10, 20);
    parent->setOpacity(128);
    parent->setColor(Color3B{255, 0, 128});
    Recorder* front = Recorder::create(&events, "front");
    Recorder* back = Recorder::create(&events, "back");
    Recorder* hidden = Recorder::create(&events, "hidden");
    front->setPosition(5, 5);
    hidden->setVisible(false);
    // Checks that an invisible node keeps its whole subtree from drawing, though this child is
    // itself visible.
    hidden->addChild(Recorder::create(&events, "under-hidden"));
    parent->addChild(front, 1);
    parent->addChild(back, -1);
    parent->addChild(hidden, 0);
    scene->addChild(parent);
    // Drops the enter and finish entries so that only draws are compared.
    events.clear();

    runFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"back:draw", "parent:draw", "front:draw"}));
    expectNear(front->drawnAt, Point(15, 25));
    EXPECT_EQ(parent->drawnOpacity, 128);
    EXPECT_EQ(front->drawnOpacity, 255);  // no cascade by default

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    front->setOpacity(128);
    runFrames(1);
    // 128 * 128 / 255 is about 64.
    EXPECT_EQ(front->drawnOpacity, 64);
    // No colour was set on the front node, so the parent's comes through unchanged.
    EXPECT_EQ(front->drawnColor, (Color3B{255, 0, 128}));
}
