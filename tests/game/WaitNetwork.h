#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Script.h"
#include "ScriptRunner.h"
#include "engine/backend/HeadlessBackend.h"

// The runner's wait-network: until every request has been answered, then one frame.
inline void waitNetwork(engine::HeadlessBackend& backend) {
    Script script;
    std::string error;
    ASSERT_TRUE(Script::parse("wait-network 20\n", script, error)) << error;
    ScriptRunner runner(backend);
    EXPECT_TRUE(runner.run(script, error)) << error;
}
