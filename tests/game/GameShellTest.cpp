#include "GameShellTest.h"

#include <unistd.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "kit/DatabaseConnections.h"
#include "shell/LocalizedString.h"

void GameShellTest::SetUp() {
    root_ = std::filesystem::temp_directory_path() /
            ("kavosta-shell-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    engine::Director::instance().reset();
    engine::Director::instance().setContentScaleFactor(2);
    engine::Director::instance().setDesignResolutionSize(320, 568);
    backend_ = std::make_unique<engine::HeadlessBackend>();
    ASSERT_TRUE(backend_->isReady()) << backend_->getError();
}

void GameShellTest::TearDown() {
    engine::Director::instance().reset();
    backend_.reset();
    engine::AutoreleasePool::instance().drain();
    DatabaseConnections::closeAll();
    LocalizedStringResetForTesting();
    engine::Clock::useRealTime();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(savedResourceRoot_);
    files.setWritablePath(savedWritablePath_);
    std::filesystem::remove_all(root_);
}

void GameShellTest::launch(engine::Application& application) {
    ASSERT_TRUE(backend_->launch(application));
    backend_->stepFrames(1);
}

void GameShellTest::tap(engine::Point point) {
    backend_->touchDown(point);
    backend_->stepFrames(1);
    backend_->touchUp(point);
    backend_->stepFrames(1);
}
