/*
 * Plays music and effects through the mixer's function table. open() brings up SDL audio, then the
 * mixer and its device, and undoes the earlier steps if the device fails; the destructor tears
 * everything down in reverse. Music and effects are decoded at first use or preload and cached by
 * path, and the cached objects are freed before the device closes.
 */
#include "MixerAudioBackend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
// Enough for the bursts of a battle turn; an effect that finds all of them busy is dropped.
constexpr int kMixingChannels = 16;

// Maps 0..1 to SDL's 0..128, rounding to the nearest step: 0.7 gives 89.6, plus 0.5 is 90.1, so
// 90. The argument is not clamped here.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

// The sound libraries below SDL print their own lines while SDL looks for a device (a
// machine without a sound card gets several); the engine says it in one line instead. With
// debug lines on they are let through.
class QuietStandardError {
  public:
    QuietStandardError() {
        if (isDebugLogging())
            return;
        // Flushed before the switch, so text already buffered still reaches the real stderr.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || nowhere < 0 || dup2(nowhere, STDERR_FILENO) < 0) {
            if (nowhere >= 0)
                close(nowhere);
            // Also covers a failed dup, where saved_ is negative and restore() does nothing.
            restore();
            return;
        }
        close(nowhere);
    }
    ~QuietStandardError() { restore(); }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    void restore() {
        if (saved_ < 0)
            return;
        // Flushed while stderr still points at /dev/null, so text buffered during the quiet period
        // doesn't appear after the restore.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    int saved_ = -1;
};

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    const MixerLibrary* mixer = mixerLibrary();
    if (!mixer)
        return nullptr;
    // Lives until open() returns, so stderr comes back on each return path below.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    mixer->Mix_Init(MIX_INIT_MP3);
    if (mixer->Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        mixer->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->Mix_AllocateChannels(kMixingChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(*mixer));
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first, because the chunks and music freed next may still be in use by the
    // mixer.
    mixer_.Mix_HaltMusic();
    mixer_.Mix_HaltChannel(-1);
    for (auto& [path, music] : music_)
        mixer_.Mix_FreeMusic(music);
    for (auto& [path, chunk] : effects_)
        mixer_.Mix_FreeChunk(chunk);
    mixer_.Mix_CloseAudio();
    mixer_.Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudioBackend::loadMusic(const std::string& path) {
    auto cached = music_.find(path);
    if (cached != music_.end())
        return cached->second;
    Mix_Music* music = mixer_.Mix_LoadMUS(path.c_str());
    // A failure is not cached, so a later request for the same path tries again and logs again.
    if (!music) {
        log("AudioEngine: cannot decode %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    music_.emplace(path, music);
    return music;
}

Mix_Chunk* MixerAudioBackend::loadEffect(const std::string& path) {
    auto cached = effects_.find(path);
    if (cached != effects_.end())
        return cached->second;
    Mix_Chunk* chunk = mixer_.Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log("AudioEngine: cannot decode %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    effects_.emplace(path, chunk);
    return chunk;
}

void MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    // The mixer takes a play count: -1 repeats until stopped, 1 plays once.
    if (Mix_Music* music = loadMusic(path))
        mixer_.Mix_PlayMusic(music, loop ? -1 : 1);
}

void MixerAudioBackend::stopMusic() {
    mixer_.Mix_HaltMusic();
}

void MixerAudioBackend::pauseMusic() {
    mixer_.Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    mixer_.Mix_ResumeMusic();
}

bool MixerAudioBackend::isMusicPlaying() const {
    // Paused music still counts as playing for the mixer, hence the second test.
    return mixer_.Mix_PlayingMusic() && !mixer_.Mix_PausedMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) {
    mixer_.Mix_VolumeMusic(mixerVolume(volume));
}

bool MixerAudioBackend::playEffect(const std::string& path) {
    Mix_Chunk* chunk = loadEffect(path);
    // Channel -1 asks for the first free one and 0 means no repeats. A negative result, such as
    // when all channels are busy, becomes false.
    return chunk && mixer_.Mix_PlayChannel(-1, chunk, 0) >= 0;
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    mixer_.Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine
