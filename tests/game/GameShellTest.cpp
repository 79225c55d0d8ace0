/*
 * Sets up and takes down a headless run of the game for each test and moves it forward frame by
 * frame. SetUp saves the global settings it is about to change, and TearDown puts them back. Taps
 * and waits go through stepFrames(), which picks drawn or undrawn frames by the drawing_ flag.
 */
#include "GameShellTest.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "kit/DatabaseConnections.h"
#include "service/LocalizedString.h"
#include "support/ScratchDir.h"

void GameShellTest::SetUp() {
    root_ = scratchFolderForTest("kavosta-shell");
    // Clears what an aborted earlier run may have left in the folder.
    std::filesystem::remove_all(root_);
    engine::FileUtils& files = engine::FileUtils::instance();
    savedResourceRoot_ = files.getResourceRoot();
    savedWritablePath_ = files.getWritablePath();
    files.setResourceRoot(KAVOSTA_SOURCE_DIR "/Resources");
    files.setSearchPaths({"HD"});
    files.setWritablePath(dataDir().string());
    engine::Device::setLanguage("en");
    engine::Device::setPlatform(engine::Platform::Linux);
    engine::Clock::set(1'767'000'000);
    engine::AudioEngine::instance().clearCallLog();
    // Must be read before setDrawing(), which overwrites the setting TearDown restores.
    decodingDeferredBefore_ = engine::Texture2D::isDecodingDeferred();
    setDrawing(false);
    engine::Director::instance().reset();
    engine::Director::instance().setContentScaleFactor(2);
    engine::Director::instance().setDesignResolutionSize(320, 568);
    backend_ = std::make_unique<engine::HeadlessBackend>();
    // A failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(backend_->isReady()) << backend_->getError();
}

void GameShellTest::TearDown() {
    // The scene and the backend go first, then the pool lets go of released objects, and the
    // database connections are closed before their folder is deleted.
    engine::Director::instance().reset();
    backend_.reset();
    engine::AutoreleasePool::instance().drain();
    DatabaseConnections::closeAll();
    LocalizedStringResetForTesting();
    engine::Clock::useRealTime();
    engine::Texture2D::setDecodingDeferred(decodingDeferredBefore_);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(savedResourceRoot_);
    files.setWritablePath(savedWritablePath_);
    std::filesystem::remove_all(root_);
}

void GameShellTest::launch(engine::Application& application) {
    ASSERT_TRUE(backend_->launch(application));
    stepFrames(1);
}

void GameShellTest::tap(engine::Point point) {
    backend_->touchDown(point);
    // A frame between press and release lets the game handle them in separate frames.
    stepFrames(1);
    backend_->touchUp(point);
    stepFrames(1);
}

void GameShellTest::setDrawing(bool drawing) {
    drawing_ = drawing;
    // Pictures made while not drawing are decoded when they are first drawn.
    engine::Texture2D::setDecodingDeferred(!drawing);
}

void GameShellTest::stepFrames(int frames) {
    if (drawing_)
        backend_->stepFrames(frames);
    else
        backend_->stepFramesUndrawn(frames);
}

void GameShellTest::runSeconds(double seconds) {
    if (seconds <= 0)
        return;
    // At 1/60 s a frame, 0.1 s gives 6 frames. 0.001 s rounds to 0 and is raised to 1, so a
    // positive time always moves the game on.
    const long frames = std::lround(seconds / engine::HeadlessBackend::kFrameTime);
    stepFrames(frames < 1 ? 1 : static_cast<int>(frames));
}
