/*
 * Gives node tests a launched app with loaded sprite sheets, and answers their questions from the
 * engine's own records: the audio call log and the frame cache.
 */
#include "BattleNodeTest.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

void BattleNodeTest::SetUp() {
    GameShellTest::SetUp();
    launch(app);
    for (const char* sheet : {"Enemy_1.plist", "Player.plist", "Character.plist"})
        ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet)) << sheet;
    // The sink holds this fixture, so TearDown has to remove it before the fixture is gone, or a
    // later log line would write into a dead object.
    engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
}

void BattleNodeTest::TearDown() {
    engine::setLogSink(nullptr);
    GameShellTest::TearDown();
}

void BattleNodeTest::addToScene(engine::Node* node, float x, float y) {
    ASSERT_NE(node, nullptr);
    node->setPosition(x, y);
    app.scene->addChild(node);
}

int BattleNodeTest::effectPlays(const std::string& file) {
    const auto& calls = engine::AudioEngine::instance().getCallLog();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
        return call.operation == engine::AudioOperation::PlayEffect && call.file == file;
    }));
}

// Null or a node that is no sprite gives an empty name.
std::string BattleNodeTest::frameShown(engine::Node* sprite) {
    auto* picture = dynamic_cast<engine::Sprite*>(sprite);
    if (!picture)
        return "";
    return engine::SpriteFrameCache::instance().nameOfFrame(picture->getSpriteFrame());
}
