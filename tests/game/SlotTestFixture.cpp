/*
 * Sets up the scene the slot tests run in: the app is launched, the mark sheet loaded, and a probe
 * battle laid on top that records attacks and fevers. The app must be launched before the probe
 * can join its scene.
 */
#include "SlotTestFixture.h"

#include "MarksInView.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "slot/SlotManager.h"

BattleProbe* BattleProbe::create() {
    auto* probe = new BattleProbe();
    // The qualified call goes straight to the layer's init, so no battle is built.
    return engine::finishCreate(probe, probe->engine::Layer::init());
}

void BattleProbe::sevenFever(engine::Node*, engine::Ref* lines) {
    auto* text = dynamic_cast<engine::String*>(lines);
    fevers.push_back(text ? text->getString() : "");
}

void SlotTest::SetUp() {
    GameShellTest::SetUp();
    launch(app);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("SlotMark.plist");
    battle = BattleProbe::create();
    app.scene->addChild(battle);
}

void SlotTest::TearDown() {
    // The manager is shared between tests, so marks left in it would reach the next one.
    SlotManager* model = SlotManager::sharedInstance();
    model->setLeftMarkArray(nullptr);
    model->setCenterMarkArray(nullptr);
    model->setRightMarkArray(nullptr);
    GameShellTest::TearDown();
}

void SlotTest::run(double seconds) {
    // Adding a half rounds to the nearest frame, so 0.95 s gives 57 even if the product falls just
    // below.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        battle->clock += 1.0 / 60;
        backend().stepFrames(1);
    }
}

void SlotTest::setWindow(const std::string& left, const std::string& centre,
                         const std::string& right) {
    setMarksInView(left, centre, right);
}

int SlotTest::playedCount(const std::string& file) const {
    int count = 0;
    for (const engine::AudioCall& call : engine::AudioEngine::instance().getCallLog())
        count += call.operation == engine::AudioOperation::PlayEffect && call.file == file;
    return count;
}
