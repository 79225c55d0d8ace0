/*
 * Launches the application, puts an empty field into its scene and then advances time one frame at
 * a time. After a frame it compares the effects under the field with those of the frame before,
 * and reads the part of the audio log that is new. The previous sightings and the log position
 * carry over between calls to play().
 */
#include "EffectTest.h"

#include <algorithm>

#include "ZREffect/BaseEffect.h"
#include "engine/action/CallFunc.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

void EffectTest::SetUp() {
    GameShellTest::SetUp();
    launch(app);
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::seed(10);
    field_ = engine::Node::create();
    field_->setContentSize(engine::Size(320, 568));
    app.scene->addChild(field_);
    // Drops what the launch played, so soundsSeen_ can start at 0.
    engine::AudioEngine::instance().clearCallLog();
}

engine::FiniteTimeAction* EffectTest::noteCallback() {
    // It runs inside a frame, which the backend counts only once the frame is over.
    return engine::CallFunc::create([this] { callbackFrames.push_back(frame() + 1); });
}

void EffectTest::play(int frames) {
    for (int i = 0; i < frames; ++i) {
        backend().stepFrames(1);
        takeCensus();
        noteSounds();
    }
}

void EffectTest::takeCensus() {
    std::vector<Sighting> sightings;
    collect(field_, sightings);
    for (const Sighting& seen : sightings) {
        auto before = std::find_if(lastSightings_.begin(), lastSightings_.end(),
                                   [&](const Sighting& s) { return s.effect == seen.effect; });
        // A copy that ended may leave its address to a new one; the new one starts on frame 0.
        const void* firstFrame =
            engine::SpriteFrameCache::instance().spriteFrameByName(seen.name + "_0.png");
        // A copy resting on frame 0 for several steps counts once, because its previous sighting
        // was on frame 0 too.
        bool isNew = before == lastSightings_.end() || before->name != seen.name ||
                     (before->frameShown != firstFrame && seen.frameShown == firstFrame);
        if (isNew)
            ++copiesMade[seen.name];
    }
    // Replaced only after the loop, since the search above needs the previous frame's list.
    lastSightings_ = sightings;
}

void EffectTest::collect(engine::Node* node, std::vector<Sighting>& sightings) const {
    for (engine::Node* child : node->getChildren()) {
        if (auto* effect = dynamic_cast<BaseEffect*>(child))
            sightings.push_back({effect, effect->getEffectName(), effect->getSpriteFrame()});
        // Goes below effects too, so effects nested in others are found.
        collect(child, sightings);
    }
}

void EffectTest::noteSounds() {
    const auto& log = engine::AudioEngine::instance().getCallLog();
    for (; soundsSeen_ < log.size(); ++soundsSeen_) {
        const engine::AudioCall& call = log[soundsSeen_];
        if (call.operation != engine::AudioOperation::PlayEffect)
            continue;
        // Runs after the step is finished, so unlike the callback it adds no 1.
        soundFrames[call.file].push_back(frame());
        if (call.missing)
            missingSounds.push_back(call.file);
    }
}
