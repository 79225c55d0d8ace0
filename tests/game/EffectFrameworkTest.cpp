/*
 * Checks the rules shared by the two kinds of effect: BaseEffect, which plays the frames of one
 * sheet, and BaseEffectManager, which is composed of others. A test adds the effect to the field,
 * may set a callback, starts it and plays virtual frames at 60 a second; at its end the effect
 * calls back and leaves its parent. The tests also cover missing pictures, effects removed midway
 * and the references that callbacks hold.
 */
#include <string>
#include <vector>

#include "EffectTest.h"
#include "ZREffect/BaseEffect.h"
#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/EffectBlastJunior.h"
#include "ZREffect/EffectManager.h"
#include "ZREffect/EffectMeteor.h"
#include "ZREffect/EffectSingleFire.h"
#include "engine/action/CallFunc.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// An effect whose sheet or frames the resources lack.
class UnmadeEffect : public BaseEffect {
  public:
    static UnmadeEffect* create(const char* sheet, int frameCount) {
        auto* effect = new UnmadeEffect(sheet, frameCount);
        return engine::finishCreate(effect, effect->init());
    }

  private:
    // At 0.05 seconds a picture, the number of frames asked for sets the whole duration, whether
    // or not the sheet has them.
    UnmadeEffect(const char* sheet, int frameCount) : BaseEffect(sheet, frameCount, 0.05f) {}
};

class EffectFrameworkTest : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        // The sink captures this fixture, so it has to be taken out again before the fixture is
        // gone.
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // Comes before the base tear-down, so nothing logged there reaches the test's list.
        engine::setLogSink(nullptr);
        EffectTest::TearDown();
    }
    bool logged(const std::string& text) const {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> logLines;
};

TEST_F(EffectFrameworkTest, EightFramesOfFiftyMillisecondsCallBackAtPointFourSecondsThenLeave) {
    BaseEffect* effect = EffectManager::getBaseEffect(kEffectBlastJunior);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->getFrameCount(), 8);
    ASSERT_FLOAT_EQ(effect->getFrameDelay(), 0.05f);
    field()->addChild(effect);
    effect->setCallBack(noteCallback());
    effect->effectInPosition(engine::Point(40, 60));
    uint64_t start = frame();
    EXPECT_EQ(effect->getPosition(), engine::Point(40, 60));

    // Each picture lasts 3 frames, so 8 of them take 24. After 23 the last picture, number 7
    // counted from 0, is still showing and nothing has been called.
    play(23);
    EXPECT_TRUE(callbackFrames.empty());
    EXPECT_EQ(effect->getSpriteFrame(),
              engine::SpriteFrameCache::instance().spriteFrameByName("Blast_0_7.png"));
    play(1);
    EXPECT_EQ(callbackFrames, std::vector<uint64_t>{start + 24});
    EXPECT_EQ(field()->getChildrenCount(), 0u);
    play(30);
    EXPECT_EQ(callbackFrames.size(), 1u);
}

TEST_F(EffectFrameworkTest, WithoutACallbackBothKindsWaitTenMillisecondsMoreAndLeave) {
    BaseEffect* single = EffectBlastJunior::create();
    BaseEffectManager* composed = EffectSingleFire::create();
    field()->addChild(single);
    field()->addChild(composed);
    single->effect();
    composed->effect();

    // The single effect lasts 0.4 + 0.01 seconds and the composed one 0.5 + 0.01. Both started on
    // the same frame.
    play(framesAfter(0.41) - 1);
    EXPECT_EQ(single->getParent(), field());
    play(1);
    EXPECT_EQ(field()->getChildrenCount(), 1u);
    // Counted from the common start, so the frames already played are taken off.
    play(framesAfter(0.51) - framesAfter(0.41) - 1);
    EXPECT_EQ(composed->getParent(), field());
    play(1);
    EXPECT_EQ(field()->getChildrenCount(), 0u);
}

TEST_F(EffectFrameworkTest, InCentreMeansTheMiddleOfTheParent) {
    field()->setContentSize(engine::Size(100, 60));
    BaseEffect* single = EffectBlastJunior::create();
    BaseEffectManager* composed = EffectSingleFire::create();
    field()->addChild(single);
    field()->addChild(composed);
    single->effectInCenter();
    composed->effectInCenter();
    // No frame has been played: the position is set by the call itself.
    EXPECT_EQ(single->getPosition(), engine::Point(50, 30));
    EXPECT_EQ(composed->getPosition(), engine::Point(50, 30));
}

TEST_F(EffectFrameworkTest, ValuesOutsideTheEnumerationsMakeNothing) {
    EXPECT_EQ(EffectManager::getBaseEffect(static_cast<kEffects>(31)), nullptr);
    EXPECT_TRUE(logged("enum invalid (EffectManager::getBaseEffect"));
    EXPECT_EQ(EffectManager::getComboEffect(static_cast<kComboEffects>(20)), nullptr);
    EXPECT_TRUE(logged("enum invalid (EffectManager::getComboEffect"));
    // A negative value passes a check of the upper bound alone, so it is tried separately.
    EXPECT_EQ(EffectManager::getComboEffect(static_cast<kComboEffects>(-1)), nullptr);
}

// The turn waiting for an effect must go on even when its pictures are not there.
TEST_F(EffectFrameworkTest, AnEffectWithoutItsSheetOrSomeFramesKeepsItsTime) {
    UnmadeEffect* noSheet = UnmadeEffect::create("NoSuchSheet", 8);
    UnmadeEffect* fewFrames = UnmadeEffect::create("Blast_1", 9);  // the sheet has 7
    ASSERT_NE(noSheet, nullptr);
    ASSERT_NE(fewFrames, nullptr);
    EXPECT_TRUE(logged("NoSuchSheet"));
    // Both start on the same frame, so one start serves for both expected times.
    for (UnmadeEffect* effect : {noSheet, fewFrames}) {
        field()->addChild(effect);
        effect->setCallBack(noteCallback());
        effect->effect();
    }
    uint64_t start = frame();

    play(framesAfter(0.4));
    // The time follows the frames asked for, 8 x 0.05 = 0.4 seconds, even with no picture at all.
    // The other effect waits 9 x 0.05 = 0.45 seconds, or 27 frames; its 7 existing pictures alone
    // would end it at 21.
    EXPECT_EQ(callbackFrames, std::vector<uint64_t>{start + 24});
    EXPECT_EQ(field()->getChildrenCount(), 1u);
    EXPECT_TRUE(logged("Blast_1 has 7 of its 9 frames"));
    play(framesAfter(0.45) - framesAfter(0.4));
    EXPECT_EQ(callbackFrames, (std::vector<uint64_t>{start + 24, start + 27}));
    EXPECT_EQ(field()->getChildrenCount(), 0u);
}

TEST_F(EffectFrameworkTest, AComposedEffectTakenAwayEarlyNeverCallsBack) {
    BaseEffectManager* effect = EffectManager::getComboEffect(kComboEffectSingleFire);
    field()->addChild(effect);
    effect->setCallBack(noteCallback());
    effect->effectInPosition(engine::Point(100, 100));
    play(10);
    // Shows that the effect is under way, with its nested effect started and its own callback
    // still to come.
    ASSERT_EQ(effect->getChildrenCount(), 1u);
    field()->removeChild(effect);

    play(60);
    EXPECT_TRUE(callbackFrames.empty());
}

// Leaving a battle mid-spell must free it, even when its callback holds the battle.
TEST_F(EffectFrameworkTest, EffectsStoppedMidwayLetGoOfCallbacksThatHoldTheirAncestors) {
    engine::Node* holder = engine::Node::create();
    // Keeps the holder alive after its removal, so that its reference count can be read.
    holder->retain();
    field()->addChild(holder);
    BaseEffect* single = EffectBlastJunior::create();
    BaseEffectManager* composed = EffectMeteor::create();  // its slash calls back into it
    holder->addChild(single);
    holder->addChild(composed);
    // The callback retains its target, which closes a ring: holder, effect, callback, holder.
    // Unless the effect lets go of it when stopped, none of them is ever freed.
    single->setCallBack(engine::CallFunc::create(holder, &engine::Node::removeFromParent));
    composed->setCallBack(engine::CallFunc::create(holder, &engine::Node::removeFromParent));
    single->effect();
    composed->effect();
    play(10);

    field()->removeChild(holder);
    // Objects still waiting in the pool hold references of their own, which would blur the count
    // below.
    engine::AutoreleasePool::instance().drain();
    // Only the test's own reference is left; a callback still held would make it more.
    EXPECT_EQ(holder->getReferenceCount(), 1u);
    // The effects stay children of the removed holder and go with it at the release below.
    EXPECT_EQ(holder->getChildrenCount(), 2u);
    holder->release();
}

}  // namespace
