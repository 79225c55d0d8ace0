/*
 * Runs each test against the shared engine singletons with the bridge switched to a new JNI
 * transport. SetUp saves the old transport and writable path before replacing them, and TearDown
 * puts both back. Tests call through the bridge or through java, run posted work with
 * runGameThread, then read the Java side's record with takeCalls, which also empties it.
 */
#include "JniBridgeTest.h"

#include <unistd.h>

#include <sstream>

#include "TestJavaVm.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformBridge.h"
#include "kit/ZelkAdLauncher.h"
#include "kit/ZelkInAppPurchaseReciever.h"

void JniBridgeTest::SetUp() {
    engine::PlatformBridge& bridge = engine::PlatformBridge::instance();
    savedTransport_ = bridge.getTransport();
    transport_ = std::make_shared<engine::JniTransport>(TestJavaVm::vm(), TestJavaVm::kPackageRoot);
    ZelkAdLauncher::registerNatives();
    ZelkInAppPurchaseReciever::registerNatives();
    bridge.setTransport(transport_);
    bridge.clearCallLog();
    // The recorder lives in a virtual machine shared by the whole process, so an earlier test's
    // entries are thrown away here. This goes through transport_, which must already be set.
    takeCalls();
    savedWritablePath_ = engine::FileUtils::instance().getWritablePath();
    // The process id and test name keep parallel runs and successive tests in separate
    // directories.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("kavosta-jni-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    engine::FileUtils::instance().setWritablePath(dataDir_.string());
    engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
}

void JniBridgeTest::TearDown() {
    // Posted work runs while the test's transport, log sink and directory are still in place.
    runGameThread();
    ZelkInAppPurchaseReciever* reciever = ZelkInAppPurchaseReciever::sharedInstance();
    reciever->setDelegate(nullptr);
    reciever->setSettler(nullptr);
    // The sink captures this fixture, so it must go before the fixture does.
    engine::setLogSink(nullptr);
    engine::PlatformBridge::instance().setTransport(savedTransport_);
    engine::FileUtils::instance().setWritablePath(savedWritablePath_);
    std::filesystem::remove_all(dataDir_);
    engine::AutoreleasePool::instance().drain();
}

std::vector<std::string> JniBridgeTest::takeCalls() {
    std::istringstream text(java("Recorder", "take", "()Ljava/lang/String;").asString());
    std::vector<std::string> calls;
    std::string line;
    // An empty record gives an empty vector, not one blank entry.
    while (std::getline(text, line))
        calls.push_back(line);
    return calls;
}

engine::PlatformResult JniBridgeTest::java(const std::string& classPath, const std::string& method,
                                           const std::string& signature,
                                           std::vector<engine::PlatformValue> arguments) {
    return transport_->callStatic({classPath, method, signature, std::move(arguments)});
}

void JniBridgeTest::runGameThread() {
    engine::MainThreadQueue::instance().drain();
}

bool JniBridgeTest::exceptionPending() {
    return TestJavaVm::env()->ExceptionCheck() == JNI_TRUE;
}
