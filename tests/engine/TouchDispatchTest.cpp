/*
 * Checks which handlers hear a touch or a back-key press, and in what order. Handlers append
 * "name:phase" to one shared list of events, and the tests compare that list with the whole
 * expected sequence, so a missing, extra or misplaced call fails alike. Probes are registered with
 * the touch dispatcher directly, while layers are expected to register themselves once they are
 * enabled and part of the running scene. A lower priority number is served first, and a handler
 * that claims a touch at its beginning goes on to hear the rest of it.
 */
#include <functional>

#include "EngineTest.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

// A handler that logs "name:phase" and claims when told to.
class Probe : public Ref, public TouchHandler {
  public:
    // The log is only borrowed and must outlive the probe. The claims value is the answer to every
    // touchBegan.
    Probe(std::vector<std::string>* log, std::string name, bool claims)
        : log_(log), name_(std::move(name)), claims_(claims) {}
    bool touchBegan(Touch*) override {
        log_->push_back(name_ + ":began");
        // The hook runs before the claim is returned, so whatever it changes in the dispatcher
        // happens in the middle of a dispatch.
        if (onBegan)
            onBegan();
        return claims_;
    }
    void touchMoved(Touch*) override {
        log_->push_back(name_ + ":moved");
        if (onMoved)
            onMoved();
    }
    void touchEnded(Touch*) override { log_->push_back(name_ + ":ended"); }
    void touchCancelled(Touch*) override { log_->push_back(name_ + ":cancelled"); }

    std::function<void()> onBegan;
    std::function<void()> onMoved;

  private:
    std::vector<std::string>* log_;
    std::string name_;
    bool claims_;
};

// A layer that logs its touches and back-key presses.
class ProbeLayer : public Layer {
  public:
    // The constructor is private, so this is the only way to make one; finishCreate() is given the
    // result of init().
    static ProbeLayer* create(std::vector<std::string>* log, std::string name) {
        auto* layer = new ProbeLayer(log, std::move(name));
        return finishCreate(layer, layer->init());
    }
    bool touchBegan(Touch* touch) override {
        log_->push_back(name_ + ":began");
        // Stored as a copy, so a test can read the locations after the dispatch is over.
        seen = *touch;
        return true;
    }
    // Moves are kept in seen but not logged, so expected lists for layers hold only beginnings and
    // ends.
    void touchMoved(Touch* touch) override { seen = *touch; }
    void touchEnded(Touch* touch) override {
        log_->push_back(name_ + ":ended");
        seen = *touch;
    }
    void backKeyPressed() override { log_->push_back(name_ + ":back"); }

    Touch seen;

  private:
    ProbeLayer(std::vector<std::string>* log, std::string name)
        : log_(log), name_(std::move(name)) {}
    std::vector<std::string>* log_;
    std::string name_;
};

class TouchTest : public EngineTest {
  protected:
    void TearDown() override {
        // The base is torn down first, so the probes are still alive while anything there refers
        // to them. Only then is the reference each has held since its creation given up.
        EngineTest::TearDown();
        for (Probe* probe : probes_)
            probe->release();
    }
    // The fixture keeps the reference; the caller must not release the probe.
    Probe* probe(const std::string& name, bool claims) {
        probes_.push_back(new Probe(&events, name, claims));
        return probes_.back();
    }
    TouchDispatcher& dispatcher() { return *director().getTouchDispatcher(); }
    // A whole touch that begins and ends at one point, with no move between.
    void tap(Point p = Point(5, 5)) {
        dispatcher().touchBegan(p);
        dispatcher().touchEnded(p);
    }

  private:
    std::vector<Probe*> probes_;
};

struct Registration {
    const char* name;
    int priority;
    bool swallows;
    bool claims;
};

struct OverlapCase {
    // Used as the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* title;
    std::vector<Registration> handlers;
    std::vector<std::string> expected;
};

class OverlappingHandlers : public TouchTest, public ::testing::WithParamInterface<OverlapCase> {};

}  // namespace

TEST_P(OverlappingHandlers, DeliverByPriorityAndSwallowing) {
    // Handlers are registered in the order listed, which matters only when priorities are equal.
    for (const Registration& r : GetParam().handlers)
        dispatcher().addTargetedHandler(probe(r.name, r.claims), r.priority, r.swallows);
    tap();
    EXPECT_EQ(events, GetParam().expected);
}

// In the first three cases "layer" is registered first, yet "menu" is served first, as -128 comes
// before 0. In the third, "menu" refuses the touch and so does not hear its end either. In the
// last, "first" claims without swallowing, "second" claims and swallows, and "third" hears
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlappingHandlers,
    ::testing::Values(OverlapCase{"SwallowingClaimHidesTheTouchFromLaterHandlers",
                                  {{"layer", 0, true, true}, {"menu", -128, true, true}},
                                  {"menu:began", "menu:ended"}},
                      OverlapCase{"ClaimWithoutSwallowingLetsLaterHandlersClaimToo",
                                  {{"layer", 0, true, true}, {"menu", -128, false, true}},
                                  {"menu:began", "layer:began", "menu:ended", "layer:ended"}},
                      OverlapCase{"RefusedTouchPassesOnEvenWhenSwallowing",
                                  {{"layer", 0, true, true}, {"menu", -128, true, false}},
                                  {"menu:began", "layer:began", "layer:ended"}},
                      OverlapCase{"TiesGoInRegistrationOrder",
                                  {{"first", 3, false, true},
                                   {"second", 3, true, true},
                                   {"third", 3, true, true}},
                                  {"first:began", "second:began", "first:ended", "second:ended"}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(TouchTest, ChangingPriorityResorts) {
    Probe* a = probe("a", true);
    Probe* b = probe("b", true);
    dispatcher().addTargetedHandler(a, 0, true);
    dispatcher().addTargetedHandler(b, 1, true);
    // This moves b from behind a to ahead of it. Both swallow, so only the one in front is heard
    // in each tap.
    dispatcher().setPriority(b, -1);
    tap();
    dispatcher().addTargetedHandler(b, 5, true);  // registering again updates it
    tap();
    EXPECT_EQ(events, (std::vector<std::string>{"b:began", "b:ended", "a:began", "a:ended"}));
}

TEST_F(TouchTest, OneTouchAtATime) {
    Probe* a = probe("a", true);
    dispatcher().addTargetedHandler(a, 0, true);
    dispatcher().touchBegan(Point(1, 1), 0);
    // The touch numbered 0 is still active, so everything about number 1 is ignored. The single
    // "a:moved" in the list comes from the move to (4, 4).
    dispatcher().touchBegan(Point(2, 2), 1);
    dispatcher().touchMoved(Point(3, 3), 1);
    dispatcher().touchEnded(Point(3, 3), 1);
    dispatcher().touchMoved(Point(4, 4), 0);
    dispatcher().touchCancelled(Point(4, 4), 0);
    EXPECT_FALSE(dispatcher().isTouchActive());
    EXPECT_EQ(events, (std::vector<std::string>{"a:began", "a:moved", "a:cancelled"}));
}

TEST_F(TouchTest, ChangesDuringDispatchTakeEffectAfterIt) {
    Probe* first = probe("first", true);
    Probe* removed = probe("removed", true);
    Probe* added = probe("added", true);
    dispatcher().addTargetedHandler(first, 0, false);
    dispatcher().addTargetedHandler(removed, 1, false);
    // A removed handler hears nothing more even in this touch, although its turn had not come. The
    // added one waits for the next touch, where its -5 puts it ahead of "first", by then at 10.
    first->onBegan = [&] {
        dispatcher().removeHandler(removed);
        dispatcher().addTargetedHandler(added, -5, false);
        dispatcher().setPriority(first, 10);
    };
    tap();
    // Left in place, the hook would register and reorder again during the second tap.
    first->onBegan = nullptr;
    tap();
    EXPECT_EQ(events, (std::vector<std::string>{"first:began", "first:ended", "added:began",
                                                "first:began", "added:ended", "first:ended"}));
    EXPECT_FALSE(dispatcher().isRegistered(removed));
}

TEST_F(TouchTest, HandlerRemovedDuringATouchHearsNoMore) {
    Probe* a = probe("a", true);
    Probe* b = probe("b", true);
    dispatcher().addTargetedHandler(a, 0, false);
    dispatcher().addTargetedHandler(b, 1, false);
    // The lower priority number gives a its turn first, so b is gone before this move reaches it.
    // It then gets no move, no end and no cancellation.
    a->onMoved = [&] { dispatcher().removeHandler(b); };
    dispatcher().touchBegan(Point(0, 0));
    dispatcher().touchMoved(Point(1, 0));
    dispatcher().touchEnded(Point(2, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"a:began", "b:began", "a:moved", "a:ended"}));
}

TEST_F(TouchTest, StandardHandlerSeesEveryTouchAndNeverSwallows) {
    Probe* standard = probe("standard", false);
    Probe* after = probe("after", true);
    dispatcher().addStandardHandler(standard, 0);
    dispatcher().addTargetedHandler(after, 1, true);
    tap();
    // The standard handler returned false from touchBegan and still hears the end, and its place
    // in front does not keep the touch from the targeted handler.
    EXPECT_EQ(events, (std::vector<std::string>{"standard:began", "after:began", "standard:ended",
                                                "after:ended"}));
}

TEST_F(TouchTest, LayerRegistersWhileRunningWithTouchEnabled) {
    Scene* scene = runScene();
    ProbeLayer* layer = ProbeLayer::create(&events, "layer");
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    // Enabling touch is not enough by itself; registration waits until the layer joins the running
    // scene.
    EXPECT_FALSE(dispatcher().isRegistered(layer));
    scene->addChild(layer);
    EXPECT_TRUE(dispatcher().isRegistered(layer));

    dispatcher().touchBegan(Point(10, 20));
    dispatcher().touchMoved(Point(15, 20));
    dispatcher().touchEnded(Point(30, 40));
    EXPECT_EQ(layer->seen.getStartLocation(), Point(10, 20));
    // The previous location is that of the last move, not the starting point.
    EXPECT_EQ(layer->seen.getPreviousLocation(), Point(15, 20));
    EXPECT_EQ(layer->seen.getLocation(), Point(30, 40));

    layer->setTouchEnabled(false);
    tap();
    // Enabled again so that the unregistering checked below is due to leaving the scene and not to
    // the switch.
    layer->setTouchEnabled(true);
    // Leaving the parent may drop the last reference, and the layer is still used afterwards.
    layer->retain();
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher().isRegistered(layer));
    tap();
    layer->release();
    // Only the first touch appears: the taps made while the layer was disabled and after it was
    // removed left no trace.
    EXPECT_EQ(events, (std::vector<std::string>{"layer:began", "layer:ended"}));
}

TEST_F(TouchTest, LayerPriorityOrdersLayersAndTheAlertPattern) {
    Scene* scene = runScene();
    ProbeLayer* page = ProbeLayer::create(&events, "page");
    ProbeLayer* alert = ProbeLayer::create(&events, "alert");
    for (ProbeLayer* layer : {page, alert}) {
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchEnabled(true);
    }
    scene->addChild(page);
    page->addChild(alert, 999);
    tap();  // equal priority: the parent registered first
    // One less than the page's priority puts the alert in front, and its claim then hides the tap
    // from the page. The child order of 999 alone did not do this, as the first tap went to the
    // page.
    alert->setTouchPriority(page->getTouchPriority() - 1);
    tap();
    EXPECT_EQ(events,
              (std::vector<std::string>{"page:began", "page:ended", "alert:began", "alert:ended"}));
}

TEST_F(TouchTest, BackKeyReachesRunningLayersThatEnabledIt) {
    Scene* scene = runScene();
    ProbeLayer* menu = ProbeLayer::create(&events, "menu");
    ProbeLayer* deaf = ProbeLayer::create(&events, "deaf");
    ProbeLayer* offStage = ProbeLayer::create(&events, "off");
    menu->setBackKeyEnabled(true);
    // Enabled but not added to the scene, so it must stay silent through both presses.
    offStage->setBackKeyEnabled(true);
    scene->addChild(menu);
    scene->addChild(deaf);
    BackKeyDispatcher& keys = *director().getBackKeyDispatcher();
    keys.backKey();
    // The two switches trade places while both layers are running, so the second press must reach
    // only the other layer.
    menu->setBackKeyEnabled(false);
    deaf->setBackKeyEnabled(true);
    keys.backKey();
    EXPECT_EQ(events, (std::vector<std::string>{"menu:back", "deaf:back"}));
}
