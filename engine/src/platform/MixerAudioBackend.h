#pragma once

#include <map>
#include <memory>
#include <string>

#include "AudioBackend.h"
#include "SdlLibraries.h"

namespace engine {

// Real sound through SDL2_mixer, loaded when the first backend opens. Decoded music and effects
// stay cached until the backend goes.
class MixerAudioBackend : public AudioBackend {
  public:
    // Null, with SDL's error set, when the mixer cannot be loaded or no audio device opened.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;

    void preloadMusic(const std::string& path) override { loadMusic(path); }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override { loadEffect(path); }
    bool playEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

  private:
    explicit MixerAudioBackend(const MixerLibrary& mixer) : mixer_(mixer) {}
    Mix_Music* loadMusic(const std::string& path);
    Mix_Chunk* loadEffect(const std::string& path);

    const MixerLibrary& mixer_;
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace engine
