/*
 * Keeps two flags in place of playback: starting or stopping music clears the pause, and pausing
 * takes effect only while music plays.
 */
#include "SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::playMusic(const std::string&, bool) {
    musicPlaying_ = true;
    musicPaused_ = false;
}

void SilentAudioBackend::stopMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
}

void SilentAudioBackend::pauseMusic() {
    musicPaused_ = musicPlaying_;
}

void SilentAudioBackend::resumeMusic() {
    musicPaused_ = false;
}

}  // namespace engine
