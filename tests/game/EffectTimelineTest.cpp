/*
 * Plays effects built from several parts and checks when their sounds, child nodes and callbacks
 * appear, in frames counted from the start. start() creates and launches the effect and records
 * the starting frame, and since() turns absolute frame numbers into offsets from it. The tests
 * step one frame at a time where they must watch children that come and go.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "EffectTest.h"
#include "ZREffect/BaseEffect.h"
#include "ZREffect/EffectFireBurst.h"
#include "ZREffect/EffectIceBreak.h"
#include "ZREffect/EffectIcesBrokenFrozen.h"
#include "ZREffect/EffectMeteor.h"
#include "ZREffect/EffectMeteorsCircle.h"
#include "engine/render/SpriteBatchNode.h"

namespace {

using Frames = std::vector<uint64_t>;

class EffectTimelineTest : public EffectTest {
  protected:
    // Gives back the reference taken in start(). There is one slot for it, so a test may call
    // start() only once.
    void TearDown() override {
        if (started_)
            started_->release();
        EffectTest::TearDown();
    }
    // The effect is kept past its end, so the test may look at it after it left.
    template <typename E>
    E* start() {
        E* effect = E::create();
        effect->retain();
        started_ = effect;
        field()->addChild(effect);
        effect->setCallBack(noteCallback());
        effect->effectInPosition(engine::Point(160, 300));
        // Taken before any stepping, so something that happens in the first stepped frame has
        // offset 1.
        start_ = frame();
        return effect;
    }
    // Frames counted from the start.
    Frames since(const Frames& frames) const {
        // The subtraction is unsigned, so the frames passed in must not lie before the start.
        Frames offsets;
        for (uint64_t f : frames)
            offsets.push_back(f - start_);
        return offsets;
    }

  private:
    engine::Node* started_ = nullptr;
    uint64_t start_ = 0;
};

// At 60 frames a second the 1.75 s run is 105 frames, which is also where the callback is due. The
// repeated fire sound comes every 6 frames, or 0.1 s.
TEST_F(EffectTimelineTest, FireBurstSoundsEachStepOnItsBeatAndScattersItsBlastsInOneBatch) {
    EffectFireBurst* burst = start<EffectFireBurst>();
    engine::SpriteBatchNode* batch = nullptr;
    std::vector<engine::Point> scattered;
    for (int i = 0; i < framesAfter(1.75); ++i) {
        play(1);
        for (engine::Node* child : burst->getChildren())
            if (auto* found = dynamic_cast<engine::SpriteBatchNode*>(child))
                batch = found;
        // A position is skipped only if it equals the last one stored, so the list may hold
        // repeats. That does no harm, as only the range is checked.
        if (batch)
            for (engine::Node* blast : batch->getChildren())
                if (scattered.empty() || scattered.back() != blast->getPosition())
                    scattered.push_back(blast->getPosition());
    }

    EXPECT_EQ(since(soundFrames["Effect_Fire_1.wav"]), Frames{1});
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(since(soundFrames["Effect_Fire_2.wav"]), (Frames{24, 30, 36, 42, 48, 54, 60}));
    EXPECT_EQ(since(soundFrames["Effect_Blast_1.wav"]), Frames{75});
    EXPECT_EQ(since(callbackFrames), Frames{105});
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getBlendFunc(), engine::BlendFunc::additive());
    ASSERT_FALSE(scattered.empty());
    for (const engine::Point& p : scattered) {
        EXPECT_GE(p.x, -50);
        EXPECT_LT(p.x, 50);
        EXPECT_GE(p.y, -50);
        EXPECT_LT(p.y, 50);
    }
}

// Nine meteors make eight steps of 45 degrees, so the ninth lands on the first. Index 2 is a
// quarter turn on, at (0, -35), and index 4 is half way round, at x = -35.
TEST_F(EffectTimelineTest, MeteorsCircleStartsAndEndsItsRingAtTheSamePoint) {
    EffectMeteorsCircle* circle = start<EffectMeteorsCircle>();
    std::vector<const engine::Node*> seen;
    std::vector<engine::Point> places;
    for (int i = 0; i < framesAfter(0.6); ++i) {
        play(1);
        for (engine::Node* child : circle->getChildren())
            if (dynamic_cast<EffectMeteor*>(child) &&
                std::find(seen.begin(), seen.end(), child) == seen.end()) {
                seen.push_back(child);
                places.push_back(child->getPosition());
            }
    }

    // Must stop the test on a wrong count, because the indexing below relies on nine entries.
    ASSERT_EQ(places.size(), 9u);
    for (std::size_t i : {std::size_t{0}, std::size_t{8}}) {
        EXPECT_NEAR(places[i].x, 35, 1e-4) << i;
        EXPECT_NEAR(places[i].y, 0, 1e-4) << i;
    }
    EXPECT_NEAR(places[2].x, 0, 1e-4);
    EXPECT_NEAR(places[2].y, -35, 1e-4);
    EXPECT_NEAR(places[4].x, -35, 1e-4);
}

TEST_F(EffectTimelineTest, IcesBrokenFrozenLetsItsIceBreaksEndOnTheirOwn) {
    EffectIcesBrokenFrozen* frozen = start<EffectIcesBrokenFrozen>();
    std::vector<int> iceBreaksAlive;
    for (int i = 0; i < framesAfter(2.45); ++i) {
        play(1);
        int alive = 0;
        for (engine::Node* child : frozen->getChildren())
            alive += dynamic_cast<EffectIceBreak*>(child) != nullptr;
        iceBreaksAlive.push_back(alive);
    }

    // Looks for the peak over the whole run, so the test does not depend on the frame in which the
    // eighth break appears.
    EXPECT_EQ(*std::max_element(iceBreaksAlive.begin(), iceBreaksAlive.end()), 8);
    // Each break leaves after its 1.5 s; the ring plays on alone until the callback.
    EXPECT_EQ(iceBreaksAlive[framesAfter(1.85) + 5], 0);
    EXPECT_EQ(since(callbackFrames), Frames{static_cast<uint64_t>(framesAfter(2.45))});
    EXPECT_EQ(since(soundFrames["Effect_Ice_2.wav"]).back(),
              static_cast<uint64_t>(framesAfter(1.85)));
}

}  // namespace
