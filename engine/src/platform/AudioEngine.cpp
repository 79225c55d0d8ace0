/*
 * Takes the game's audio calls, writes each to a bounded log, and passes those whose file is found
 * to a replaceable backend. Volumes are kept here as well as in the backend, so they survive a
 * change of backend. While resources are still being delivered, preloads and music for absent
 * files are postponed until delivery completes, and a request counter decides whether postponed
 * music is still wanted.
 */
#include "engine/platform/AudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "MixerAudioBackend.h"
#include "SilentAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ResourceDelivery.h"

namespace engine {
namespace {

const char* operationName(AudioOperation operation) {
    switch (operation) {
        case AudioOperation::PreloadBackgroundMusic:
            return "preloadBackgroundMusic";
        case AudioOperation::PlayBackgroundMusic:
            return "playBackgroundMusic";
        case AudioOperation::StopBackgroundMusic:
            return "stopBackgroundMusic";
        case AudioOperation::PauseBackgroundMusic:
            return "pauseBackgroundMusic";
        case AudioOperation::ResumeBackgroundMusic:
            return "resumeBackgroundMusic";
        case AudioOperation::SetBackgroundMusicVolume:
            return "setBackgroundMusicVolume";
        case AudioOperation::PreloadEffect:
            return "preloadEffect";
        case AudioOperation::PlayEffect:
            return "playEffect";
        case AudioOperation::SetEffectsVolume:
            return "setEffectsVolume";
    }
    return "unknown";
}

float clampVolume(float volume) {
    // Written so that NaN ends up as silence.
    return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

}  // namespace

// Gives lines such as "audio playBackgroundMusic a.ogg volume=0.50 loop=true". The loop part
// appears for that operation only.
std::string AudioCall::toString() const {
    std::string line = std::string("audio ") + operationName(operation);
    if (!file.empty())
        line += " " + file;
    char volumeText[32];
    std::snprintf(volumeText, sizeof volumeText, " volume=%.2f", volume);
    line += volumeText;
    if (operation == AudioOperation::PlayBackgroundMusic)
        line += loop ? " loop=true" : " loop=false";
    if (missing)
        line += " missing";
    return line;
}

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

// Starting silent gives every call a backend to go to before useBackend has been called.
AudioEngine::AudioEngine() : backendImpl_(std::make_unique<SilentAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

// Returns the backend in effect afterwards, which is the previous one if the mixer cannot be
// opened; callers can compare it with what they asked for.
AudioEngine::Backend AudioEngine::useBackend(Backend backend) {
    if (backend == backend_)
        return backend_;
    std::unique_ptr<AudioBackend> next;
    if (backend == Backend::Mixer) {
        next = MixerAudioBackend::open();
        if (!next) {
            log("kavosta: no sound device, so sound is off (%s)", SDL_GetError());
            return backend_;
        }
    } else {
        next = std::make_unique<SilentAudioBackend>();
    }
    // The old backend must have closed the device before a new one can open it.
    backendImpl_.reset();
    backendImpl_ = std::move(next);
    backend_ = backend;
    // The new backend knows nothing of earlier calls, so the volumes are set again. Music that was
    // playing is not restarted.
    backendImpl_->setMusicVolume(musicVolume_);
    backendImpl_->setEffectsVolume(effectsVolume_);
    return backend_;
}

void AudioEngine::end() {
    // The engine stays usable after this, with calls still logged but making no sound. Repeating
    // it does nothing.
    useBackend(Backend::Silent);
}

// An empty result means there is no such file. That is logged only once delivery is complete,
// since until then the file may still come.
std::string AudioEngine::resolve(const std::string& file) const {
    std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty() && !isArriving(file))
        log("AudioEngine: %s not found", file.c_str());
    return path;
}

// A file that is already present is treated as normal even while others are still on their way.
bool AudioEngine::isArriving(const std::string& file) const {
    return !ResourceDelivery::isComplete() &&
           FileUtils::instance().fullPathForFilename(file).empty();
}

void AudioEngine::record(AudioOperation operation, const std::string& file, float volume,
                         bool missing, bool loop) {
    // Trimming waits until the log holds twice the kept size, so the costly erase at the front is
    // rare. If kCallLogKept were 100, the call that finds 200 entries drops the oldest 100 and
    // adds its own, leaving 101.
    if (callLog_.size() >= kCallLogKept * 2) {
        const std::size_t drop = callLog_.size() - kCallLogKept;
        callLog_.erase(callLog_.begin(), callLog_.begin() + static_cast<std::ptrdiff_t>(drop));
        droppedCalls_ += drop;
    }
    callLog_.push_back(AudioCall{operation, file, volume, loop, missing});
}

void AudioEngine::clearCallLog() {
    callLog_.clear();
    droppedCalls_ = 0;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    if (isArriving(file)) {
        // Logged as not missing, as that is not yet known; if the file is still absent later, only
        // resolve reports it.
        record(AudioOperation::PreloadBackgroundMusic, file, musicVolume_);
        // The name is captured by value because the callback can run after this call has returned.
        ResourceDelivery::whenComplete([this, file] {
            if (std::string path = resolve(file); !path.empty())
                backendImpl_->preloadMusic(path);
        });
        return;
    }
    std::string path = resolve(file);
    record(AudioOperation::PreloadBackgroundMusic, file, musicVolume_, path.empty());
    if (!path.empty())
        backendImpl_->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Outdates any music still waiting: if A waits as request 1 and B is then played as request 2,
    // A's callback finds 1 != 2 and does nothing.
    ++musicRequest_;
    musicPausedEarly_ = false;
    if (isArriving(file)) {
        // It starts when its file arrives, unless other music or a stop came first.
        record(AudioOperation::PlayBackgroundMusic, file, musicVolume_, false, loop);
        // Earlier music must not play on while the new piece is awaited.
        backendImpl_->stopMusic();
        ResourceDelivery::whenComplete([this, file, loop, request = musicRequest_] {
            if (request != musicRequest_)
                return;
            if (std::string path = resolve(file); !path.empty()) {
                backendImpl_->playMusic(path, loop);
                // A pause made during the wait reached the backend before this music had started,
                // so it is repeated here. A resume in the meantime clears the flag.
                if (musicPausedEarly_)
                    backendImpl_->pauseMusic();
            }
        });
        return;
    }
    std::string path = resolve(file);
    record(AudioOperation::PlayBackgroundMusic, file, musicVolume_, path.empty(), loop);
    // When the file is missing the backend is not called, so music already playing goes on.
    if (!path.empty())
        backendImpl_->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
    // Also cancels music that is still waiting for its file, which stopping the backend alone
    // would not do.
    ++musicRequest_;
    record(AudioOperation::StopBackgroundMusic, "", musicVolume_);
    backendImpl_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    // Set on every pause, but read only when postponed music starts.
    musicPausedEarly_ = true;
    record(AudioOperation::PauseBackgroundMusic, "", musicVolume_);
    backendImpl_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    musicPausedEarly_ = false;
    record(AudioOperation::ResumeBackgroundMusic, "", musicVolume_);
    backendImpl_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return backendImpl_->isMusicPlaying();
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (isArriving(file)) {
        record(AudioOperation::PreloadEffect, file, effectsVolume_);
        ResourceDelivery::whenComplete([this, file] {
            if (std::string path = resolve(file); !path.empty())
                backendImpl_->preloadEffect(path);
        });
        return;
    }
    std::string path = resolve(file);
    record(AudioOperation::PreloadEffect, file, effectsVolume_, path.empty());
    if (!path.empty())
        backendImpl_->preloadEffect(path);
}

unsigned AudioEngine::playEffect(const std::string& file) {
    // Effects are not postponed, as a late sound would no longer fit its moment. A file still on
    // its way is logged as missing and gives 0.
    std::string path = resolve(file);
    record(AudioOperation::PlayEffect, file, effectsVolume_, path.empty());
    if (path.empty() || !backendImpl_->playEffect(path))
        return 0;
    // Only effects that started use up a number; 0 is the answer for those that did not.
    return ++lastEffectId_;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before it is stored, logged or passed on, which keeps the 0..1 range that
    // AudioBackend expects.
    musicVolume_ = clampVolume(volume);
    record(AudioOperation::SetBackgroundMusicVolume, "", musicVolume_);
    backendImpl_->setMusicVolume(musicVolume_);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record(AudioOperation::SetEffectsVolume, "", effectsVolume_);
    backendImpl_->setEffectsVolume(effectsVolume_);
}

std::string AudioEngine::getCallLogText() const {
    std::string text;
    // States how many calls record trimmed, so the text does not pass for the full history.
    if (droppedCalls_ > 0)
        text += "audio " + std::to_string(droppedCalls_) + " earlier calls not kept\n";
    for (const AudioCall& call : callLog_)
        text += call.toString() + "\n";
    return text;
}

}  // namespace engine
