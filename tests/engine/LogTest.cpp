/*
 * Checks that debug lines reach the sink only while debug logging is on, and that KAVOSTA_LOG
 * requests it in lower or upper case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"

using namespace engine;

TEST(Log, DebugLinesAreDroppedUntilAskedForAndWarningsAlwaysPass) {
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    logDebug("reel %d", 1);
    log("warning %d", 2);
    setDebugLogging(true);
    logDebug("reel %d", 3);
    setDebugLogging(false);
    // The sink refers to the local lines, so it is removed before they go out of scope.
    setLogSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"warning 2", "reel 3"}));

    for (const char* value : {"debug", "DEBUG"}) {
        setenv("KAVOSTA_LOG", value, 1);
        EXPECT_TRUE(debugLoggingRequestedByEnvironment()) << value;
    }
    setenv("KAVOSTA_LOG", "info", 1);
    EXPECT_FALSE(debugLoggingRequestedByEnvironment());
    unsetenv("KAVOSTA_LOG");
    EXPECT_FALSE(debugLoggingRequestedByEnvironment());
}
