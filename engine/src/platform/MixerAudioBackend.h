#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "AudioBackend.h"

namespace engine {

// Real sound through SDL2_mixer. Decoded music and effects stay cached until the backend goes.
class MixerAudioBackend : public AudioBackend {
  public:
    // Null, with SDL's error set, when no audio device can be opened.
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
    MixerAudioBackend() = default;
    Mix_Music* loadMusic(const std::string& path);
    Mix_Chunk* loadEffect(const std::string& path);

    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace engine
