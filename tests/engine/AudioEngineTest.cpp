/*
 * Tests the audio engine against real files in a temporary resource root, mostly through its
 * silent backend, which records calls and tracks music state without a device. The engine and the
 * file lookup are singletons, so SetUp brings both to a known state and TearDown puts the lookup
 * back. Tests read three things: the call log, the music state, and the log lines caught by the
 * fixture's sink. Two tests at the end ask for the mixer backend, once with a working driver and
 * once with a driver name that cannot be opened.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ResourceDelivery.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A resource root of its own holding the fixture sounds under HD/ by the names the game uses.
class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep test processes running side by side out of each
        // other's files.
        root_ = fs::temp_directory_path() /
                ("kavosta-audio-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "HD");
        fs::path fixtures = fs::path(KAVOSTA_SOURCE_DIR) / "tests" / "fixtures" / "audio";
        fs::copy_file(fixtures / "tone.mp3", root_ / "HD" / "BGM_Battle.mp3");
        fs::copy_file(fixtures / "tone.mp3", root_ / "HD" / "BGM_Clear.mp3");
        fs::copy_file(fixtures / "tone.wav", root_ / "HD" / "System_BtnPush.wav");
        // This file exists, so it passes the lookup, but it cannot be decoded. It lets a test tell
        // a bad file from a missing one.
        std::ofstream(root_ / "HD" / "Broken.wav") << "RIFF but nothing after it";

        FileUtils& files = FileUtils::instance();
        // Saved before the change below, so TearDown can hand back the lookup as it was.
        savedRoot_ = files.getResourceRoot();
        savedSearchPaths_ = files.getSearchPaths();
        files.setResourceRoot(root_.string());
        files.setSearchPaths({"HD"});

        AudioEngine& audio = AudioEngine::instance();
        // Drops whatever backend an earlier test left behind. The volume and stop calls that
        // follow are recorded like any others, so the call log is cleared after them; otherwise
        // the counts in the tests would be off.
        audio.end();
        audio.setBackgroundMusicVolume(1.0f);
        audio.setEffectsVolume(1.0f);
        audio.stopBackgroundMusic();
        audio.clearCallLog();
        // The sink captures this fixture, which is why TearDown removes it before anything else:
        // no line may reach a fixture that has gone.
        setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }

    void TearDown() override {
        setLogSink(nullptr);
        AudioEngine::instance().end();
        AudioEngine::instance().clearCallLog();
        FileUtils::instance().setResourceRoot(savedRoot_);
        FileUtils::instance().setSearchPaths(savedSearchPaths_);
        fs::remove_all(root_);
    }

    fs::path root_;
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
    std::vector<std::string> logLines_;
};

TEST_F(AudioEngineTest, SilentBackendRecordsEveryCallWithTheVolumeInForce) {
    AudioEngine& audio = AudioEngine::instance();
    ASSERT_EQ(audio.getBackend(), AudioEngine::Backend::Silent);

    audio.preloadBackgroundMusic("BGM_Battle.mp3");
    audio.preloadEffect("System_BtnPush.wav");
    audio.setBackgroundMusicVolume(0.5f);
    audio.playBackgroundMusic("BGM_Battle.mp3", true);
    audio.setEffectsVolume(0.0f);
    unsigned first = audio.playEffect("System_BtnPush.wav");
    unsigned second = audio.playEffect("System_BtnPush.wav");
    audio.playBackgroundMusic("BGM_Clear.mp3", false);

    // Ids start above 0 because 0 is the answer for an effect that did not play.
    EXPECT_GT(first, 0u);
    EXPECT_GT(second, first);
    // Each line carries the volume of its own kind at the time of the call: the music preload
    // still shows 1.00, the play after the change 0.50. Effects at volume 0 are still played and
    // recorded.
    EXPECT_EQ(audio.getCallLogText(),
              "audio preloadBackgroundMusic BGM_Battle.mp3 volume=1.00\n"
              "audio preloadEffect System_BtnPush.wav volume=1.00\n"
              "audio setBackgroundMusicVolume volume=0.50\n"
              "audio playBackgroundMusic BGM_Battle.mp3 volume=0.50 loop=true\n"
              "audio setEffectsVolume volume=0.00\n"
              "audio playEffect System_BtnPush.wav volume=0.00\n"
              "audio playEffect System_BtnPush.wav volume=0.00\n"
              "audio playBackgroundMusic BGM_Clear.mp3 volume=0.50 loop=false\n");

    const std::vector<AudioCall>& calls = audio.getCallLog();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[3].operation, AudioOperation::PlayBackgroundMusic);
    EXPECT_EQ(calls[3].file, "BGM_Battle.mp3");
    EXPECT_TRUE(calls[3].loop);
    // Entry 5 is the first playEffect, made after the effects volume was set to 0.
    EXPECT_FLOAT_EQ(calls[5].volume, 0.0f);
    EXPECT_FALSE(calls[5].missing);
    EXPECT_TRUE(logLines_.empty());

    audio.clearCallLog();
    EXPECT_TRUE(audio.getCallLog().empty());
}

// A long run keeps the latest calls and says how many went; clearing starts the count over.
TEST_F(AudioEngineTest, CallLogKeepsTheLatestCallsAndCountsTheDroppedOnes) {
    AudioEngine& audio = AudioEngine::instance();
    // Three more than the most the log may hold, so some calls must have been dropped whatever the
    // exact trimming point is.
    const std::size_t calls = AudioEngine::kCallLogKept * 2 + 3;
    for (std::size_t i = 0; i < calls; ++i)
        audio.setEffectsVolume(static_cast<float>(i % 2));
    const std::size_t kept = audio.getCallLog().size();
    EXPECT_GE(kept, AudioEngine::kCallLogKept);
    EXPECT_LE(kept, AudioEngine::kCallLogKept * 2);
    // Nothing may vanish uncounted: dropped and kept calls add up to the calls made.
    EXPECT_EQ(audio.getDroppedCallCount() + kept, calls);
    // The volumes alternate 0, 1, 0 and so on, and the total is odd, so the latest call set 0.
    // This shows that the newest end of the log is the one kept.
    EXPECT_EQ(audio.getCallLog().back().volume, static_cast<float>((calls - 1) % 2));
    const std::string text = audio.getCallLogText();
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "audio " + std::to_string(audio.getDroppedCallCount()) + " earlier calls not kept");

    audio.clearCallLog();
    audio.setEffectsVolume(1);
    EXPECT_EQ(audio.getDroppedCallCount(), 0u);
    EXPECT_EQ(audio.getCallLogText(), "audio setEffectsVolume volume=1.00\n");
}

TEST_F(AudioEngineTest, MusicStateFollowsPlayPauseResumeAndStop) {
    AudioEngine& audio = AudioEngine::instance();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("BGM_Battle.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Stopping forgets the music, so a resume after it has nothing to continue. The call is
    // recorded all the same and is the fifth below; asking for the state adds no entry.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getCallLog().size(), 5u);
}

TEST_F(AudioEngineTest, MissingFileLogsItsNameAndPlaysNothing) {
    AudioEngine& audio = AudioEngine::instance();
    // A missing file gives id 0 and one log line with its name. It still enters the call log,
    // marked missing.
    EXPECT_EQ(audio.playEffect("Nowhere.wav"), 0u);
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("Nowhere.wav"), std::string::npos);

    audio.playBackgroundMusic("Nowhere.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(logLines_.size(), 2u);
    EXPECT_NE(logLines_[1].find("Nowhere.mp3"), std::string::npos);

    ASSERT_EQ(audio.getCallLog().size(), 2u);
    EXPECT_TRUE(audio.getCallLog()[0].missing);
    EXPECT_EQ(audio.getCallLog()[1].toString(),
              "audio playBackgroundMusic Nowhere.mp3 volume=1.00 loop=true missing");
}

// Where the battle's sounds come after the menu (the browser), music asked for early starts
// when its file arrives, unless something replaced it; a pause meanwhile is kept.
TEST_F(AudioEngineTest, MusicWhoseFileArrivesLaterStartsThenUnlessReplaced) {
    AudioEngine& audio = AudioEngine::instance();
    struct Case {
        const char* name;
        // Runs between the request for the music and the arrival of its file.
        std::function<void(AudioEngine&)> meanwhile;
        bool playing;
    };
    const std::vector<Case> cases = {
        {"nothing else", [](AudioEngine&) {}, true},
        {"stopped", [](AudioEngine& a) { a.stopBackgroundMusic(); }, false},
        {"paused", [](AudioEngine& a) { a.pauseBackgroundMusic(); }, false},
        {"paused and resumed",
         [](AudioEngine& a) {
             a.pauseBackgroundMusic();
             a.resumeBackgroundMusic();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before has copied these files in, so they must go for the lookup to miss
        // again.
        fs::remove(root_ / "HD" / "BGM_Late.mp3");
        fs::remove(root_ / "HD" / "Effect_Late.wav");
        // Has to come before the requests: it is what makes an absent file count as still on its
        // way and not as missing.
        ResourceDelivery::expectMore();
        audio.stopBackgroundMusic();
        audio.clearCallLog();
        // The log was just cleared, so this call is entry 0, the music request entry 1 and the
        // early effect entry 2. The checks further down rely on this order.
        audio.preloadEffect("Effect_Late.wav");
        audio.playBackgroundMusic("BGM_Late.mp3", true);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        // Unlike music, an effect asked for too early is not kept for later; it returns 0 and its
        // entry is marked missing.
        EXPECT_EQ(audio.playEffect("Effect_Late.wav"), 0u);
        c.meanwhile(audio);
        const fs::path fixtures = fs::path(KAVOSTA_SOURCE_DIR) / "tests" / "fixtures" / "audio";
        fs::copy_file(fixtures / "tone.mp3", root_ / "HD" / "BGM_Late.mp3");
        fs::copy_file(fixtures / "tone.wav", root_ / "HD" / "Effect_Late.wav");
        // Announces the copied files, and the engine then starts the waiting music unless the step
        // in between stopped or paused it.
        ResourceDelivery::arrived();
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.playing);
        // Late files are not reported missing while they are coming.
        EXPECT_TRUE(logLines_.empty()) << logLines_.front();
        EXPECT_FALSE(audio.getCallLog()[1].missing);
        EXPECT_TRUE(audio.getCallLog()[2].missing) << "an effect played before it came";
        EXPECT_GT(audio.playEffect("Effect_Late.wav"), 0u);
        // Nothing waits once it is all in: a second arrival plays nothing again.
        audio.stopBackgroundMusic();
        // The music was stopped just before, so it would only be playing after this if the old
        // request were still waiting.
        ResourceDelivery::arrived();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    }
}

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float given;
        float kept;
    };
    // NaN is unordered, so comparisons with both limits are false and it needs a defined result of
    // its own, here 0. The other rows cover a value inside the range, one beyond each end, and the
    // upper limit itself.
    const Case cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    AudioEngine& audio = AudioEngine::instance();
    for (const Case& c : cases) {
        audio.setBackgroundMusicVolume(c.given);
        audio.setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.kept) << c.given;
    }
}

// SDL's dummy audio driver opens a real mixer device that needs no sound card.
TEST_F(AudioEngineTest, MixerBackendDecodesAndPlaysTheFiles) {
    // Must be set before the mixer is opened, since SDL picks its audio driver then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine& audio = AudioEngine::instance();
    audio.setEffectsVolume(0.0f);
    ASSERT_EQ(audio.useBackend(AudioEngine::Backend::Mixer), AudioEngine::Backend::Mixer)
        << (logLines_.empty() ? "" : logLines_[0]);
    // The volume was set under the silent backend and has to carry over to the mixer.
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);

    audio.preloadBackgroundMusic("BGM_Battle.mp3");
    audio.playBackgroundMusic("BGM_Battle.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_GT(audio.playEffect("System_BtnPush.wav"), 0u);
    EXPECT_TRUE(logLines_.empty());

    // The lookup finds this file and decoding fails, with the same outcome as a missing one: id 0
    // and one log line with the name.
    EXPECT_EQ(audio.playEffect("Broken.wav"), 0u);
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("Broken.wav"), std::string::npos);
    // The seven calls are the volume change, the preload, play, pause, resume and the two effects;
    // choosing a backend is not recorded.
    EXPECT_EQ(audio.getCallLog().size(), 7u);

    audio.end();
    EXPECT_EQ(audio.getBackend(), AudioEngine::Backend::Silent);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, MixerFallsBackToSilenceWithoutADevice) {
    const char* previous = getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the text that getenv returned. Afterwards the
    // pointer only tells whether the variable was set at all.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioEngine& audio = AudioEngine::instance();
    // The return value is the backend really in use, not the one asked for, so a caller can see
    // the fallback.
    EXPECT_EQ(audio.useBackend(AudioEngine::Backend::Mixer), AudioEngine::Backend::Silent);
    EXPECT_EQ(logLines_.size(), 1u);

    audio.playBackgroundMusic("BGM_Battle.mp3", true);
    // After the fallback the silent backend works as usual, tracking music and recording calls, so
    // the game needs no special case for a machine without sound.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getCallLog().size(), 1u);
    // A variable that was unset is removed again and not set to empty text, so later tests see the
    // same environment.
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
