#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;

enum class AudioOperation {
    PreloadBackgroundMusic,
    PlayBackgroundMusic,
    StopBackgroundMusic,
    PauseBackgroundMusic,
    ResumeBackgroundMusic,
    SetBackgroundMusicVolume,
    PreloadEffect,
    PlayEffect,
    SetEffectsVolume,
};

// One call the game made, as the call log keeps it.
struct AudioCall {
    AudioOperation operation;
    std::string file;  // as the game named it; empty for calls without a file
    float volume;      // the music or effects volume in force after the call
    bool loop;         // playBackgroundMusic only
    bool missing;      // the file was not found, so nothing was played or loaded

    // One line: "audio playBackgroundMusic BGM_Battle.mp3 volume=1.00 loop=true".
    std::string toString() const;
};

// Background music and sound effects. Every call is kept in the call log whatever the
// backend, also at volume 0, which is how the game turns sound off.
class AudioEngine {
  public:
    enum class Backend { Silent, Mixer };

    static AudioEngine& instance();
    ~AudioEngine();

    // Mixer falls back to Silent, with one log line, when no audio device opens. Returns the
    // backend now in use. Volumes carry over; music that was playing stops.
    Backend useBackend(Backend backend);
    Backend getBackend() const { return backend_; }
    // Closes the audio device (call it before SDL_Quit); the silent backend takes over.
    void end();

    // Files are resource names looked up through FileUtils; a missing one logs one line
    // naming it and plays nothing. One still to arrive (see ResourceDelivery) is preloaded,
    // and as music played, once it is in; an effect played before then is not heard.
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // False while paused.
    bool isBackgroundMusicPlaying() const;

    void preloadEffect(const std::string& file);
    // A new id above 0 for each effect played; 0 when it could not be played.
    unsigned playEffect(const std::string& file);

    // Clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // The log keeps the latest calls, at least kCallLogKept of them: far more than a script
    // makes, while a process that plays for hours (the balance simulator) stays bounded.
    // Reaching kCallLogKept × 2 drops the older half at once.
    static constexpr std::size_t kCallLogKept = 50000;
    const std::vector<AudioCall>& getCallLog() const { return callLog_; }
    // Calls no longer in the log since it was last cleared.
    std::size_t getDroppedCallCount() const { return droppedCalls_; }
    // One line per call, each ending in a newline; a first line counts dropped calls.
    std::string getCallLogText() const;
    void clearCallLog();

  private:
    AudioEngine();
    // The resolved path, or empty after logging that the file is missing.
    std::string resolve(const std::string& file) const;
    // Not here yet, but coming.
    bool isArriving(const std::string& file) const;
    void record(AudioOperation operation, const std::string& file, float volume,
                bool missing = false, bool loop = false);

    std::unique_ptr<AudioBackend> backendImpl_;
    Backend backend_ = Backend::Silent;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned lastEffectId_ = 0;
    // Counts the music calls that replace what plays, so music whose file arrives late
    // starts only if nothing replaced it meanwhile, and paused if a pause came since.
    unsigned musicRequest_ = 0;
    bool musicPausedEarly_ = false;
    std::vector<AudioCall> callLog_;
    std::size_t droppedCalls_ = 0;
};

}  // namespace engine
