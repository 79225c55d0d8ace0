/*
 * Checks the random sources, the wall clock, device settings and file lookup without starting a
 * scene or a renderer. The state behind them is shared by the whole process, so a value set by one
 * test stays in force until it is set again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

TEST(RandomSources, Lrand48MatchesTheCLibrarySequence) {
    for (long seed : {0L, 1L, 20261223L}) {
        // Both generators start from the same seed and must then agree draw by draw. The assert
        // stops at the first difference, since later draws would tell nothing new.
        srand48(seed);
        Random::seed(static_cast<uint64_t>(seed));
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(Random::lrand48(), ::lrand48()) << "seed " << seed;
    }
}

TEST(RandomSources, SameSeedSameUniformSequence) {
    Random::seed(42);
    uint32_t first[8];
    for (auto& value : first)
        value = Random::uniform32();
    Random::seed(42);
    for (uint32_t value : first)
        EXPECT_EQ(Random::uniform32(), value);
    // The bound is exclusive: 21 allows 0 to 20. A bound of 0 leaves no value to choose and gives
    // 0.
    for (int i = 0; i < 200; ++i)
        EXPECT_LT(Random::uniform(21), 21u);
    EXPECT_EQ(Random::uniform(0), 0u);
}

TEST(WallClock, SetAdvanceAndRealTime) {
    Clock::set(1'700'000'000);
    Clock::advance(600);
    EXPECT_EQ(Clock::now(), 1'700'000'600);
    Clock::useRealTime();
    // A correctly set machine clock is already past the fixed value, so a larger reading shows
    // that the override is gone.
    EXPECT_GT(Clock::now(), 1'700'000'600);
}

TEST(DeviceInfo, LanguageOverrideAndPlatformNames) {
    Device::setLanguage("ja");
    EXPECT_TRUE(Device::isJapanese());
    Device::setLanguage("fr");
    EXPECT_FALSE(Device::isJapanese());
    Platform platform = Platform::Linux;
    EXPECT_TRUE(Device::parsePlatform("android", platform));
    EXPECT_EQ(platform, Platform::Android);
    EXPECT_TRUE(Device::parsePlatform("ios", platform));
    EXPECT_EQ(platform, Platform::IPhone);
    // An unknown name returns false and leaves the output as it was, here still IPhone.
    EXPECT_FALSE(Device::parsePlatform("windows", platform));
    EXPECT_EQ(platform, Platform::IPhone);
}

TEST(FileLookup, SearchPathsComeBeforeTheRoot) {
    namespace fs = std::filesystem;
    // The process id keeps runs that happen at the same time out of each other's files.
    fs::path root = fs::temp_directory_path() / ("kavosta-files-" + std::to_string(::getpid()));
    fs::create_directories(root / "HD");
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // lookups. a.txt exists in both places and b.txt only in the root.
    std::ofstream(root / "HD" / "a.txt") << "from HD";
    std::ofstream(root / "a.txt") << "from root";
    std::ofstream(root / "b.txt") << "only root";

    FileUtils& files = FileUtils::instance();
    std::string savedRoot = files.getResourceRoot();
    auto savedPaths = files.getSearchPaths();
    files.setResourceRoot(root.string());
    files.setSearchPaths({"HD"});
    EXPECT_EQ(files.getStringFromFile("a.txt"), "from HD");
    EXPECT_EQ(files.getStringFromFile("b.txt"), "only root");
    EXPECT_EQ(files.fullPathForFilename("missing.txt"), "");
    EXPECT_TRUE(files.getDataFromFile("missing.txt").empty());
    // An absolute path comes back unchanged, without going through the search paths.
    EXPECT_EQ(files.fullPathForFilename((root / "b.txt").string()), (root / "b.txt").string());

    // Neither directory exists yet; setting the path has to create both.
    files.setWritablePath((root / "data" / "nested").string());
    const std::string& writable = files.getWritablePath();
    EXPECT_EQ(writable.back(), '/');
    EXPECT_TRUE(fs::is_directory(writable));

    files.setResourceRoot(savedRoot);
    files.setSearchPaths(savedPaths);
    fs::remove_all(root);
}

TEST(FileLookup, DefaultRootFindsTheGameResources) {
    // Fails only when no root is found although the source tree has the resources, so a checkout
    // without them still passes.
    EXPECT_FALSE(FileUtils::findDefaultResourceRoot().empty() &&
                 std::filesystem::is_directory(KAVOSTA_SOURCE_DIR "/Resources/HD"));
}
