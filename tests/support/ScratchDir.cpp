/*
 * Chooses the base folder for test data and builds a path in it for each test, without creating
 * anything.
 */
#include "support/ScratchDir.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

std::filesystem::path scratchDir() {
    const char* chosen = std::getenv("TMPDIR");
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    // An empty TMPDIR counts as unset.
    if ((!chosen || !*chosen) && std::filesystem::is_directory(memory, error) &&
        ::access(memory.c_str(), W_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path scratchFolderForTest(const std::string& prefix) {
    // Null outside a running test, so call this only from within one.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix;
    name.append("-").append(std::to_string(::getpid())).append("-");
    name.append(test->test_suite_name()).append("-").append(test->name());
    // "Inst/Suite-Case/0" becomes "Inst-Suite-Case-0".
    std::replace(name.begin(), name.end(), '/', '-');
    return scratchDir() / name;
}
