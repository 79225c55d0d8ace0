#pragma once

#include "AudioBackend.h"

namespace engine {

// Makes no sound; only keeps track of whether music would be playing. Time does not pass for
// it, so music that does not loop counts as playing until it is stopped.
class SilentAudioBackend : public AudioBackend {
  public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
    void setMusicVolume(float) override {}

    void preloadEffect(const std::string&) override {}
    bool playEffect(const std::string&) override { return true; }
    void setEffectsVolume(float) override {}

  private:
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
};

}  // namespace engine
