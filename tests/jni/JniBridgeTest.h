#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/jni/JniTransport.h"

// Platform calls through the JNI transport into the test's Java classes, with the game's
// natives registered on them, a private writable directory and the log captured.
class JniBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // What the Java classes recorded since the last take, one entry a call.
    std::vector<std::string> takeCalls();
    // A static method of the test's Java classes, called directly (not through the bridge).
    engine::PlatformResult java(const std::string& classPath, const std::string& method,
                                const std::string& signature,
                                std::vector<engine::PlatformValue> arguments = {});
    // Runs what the platform side posted to the game thread.
    void runGameThread();
    bool exceptionPending();

    std::shared_ptr<engine::JniTransport> transport_;
    std::vector<std::string> logLines_;

  private:
    std::shared_ptr<engine::PlatformTransport> savedTransport_;
    std::string savedWritablePath_;
    std::filesystem::path dataDir_;
};
