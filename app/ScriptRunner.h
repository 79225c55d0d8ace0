#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Script.h"

namespace engine {
class HeadlessBackend;
}

// Carries out a headless script against a launched backend, one command after
// the other, in virtual time.
class ScriptRunner {
  public:
    explicit ScriptRunner(engine::HeadlessBackend& backend);
    // Puts back the decoding of pictures as it was before this runner.
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Without drawing, frames run the game alone and screenshots are refused; pictures made
    // from then on are not decoded until drawn, so they never are (Texture2D).
    void setDrawing(bool drawing);
    bool isDrawing() const { return drawing_; }
    void stepFrames(int frames);
    void stepSeconds(double seconds);
    uint64_t getFramesStepped() const { return framesStepped_; }
    // The battle is on top taking touches, no alert is open and all three reels roll: a
    // touch on the drum now stops a reel.
    static bool battleReadyToSpin();

    // False with "line N: reason" in `error` for the first command that could not be
    // carried out; the commands before it have run. Stops early at `quit`, or after the
    // command during which the game asked to end (stop()).
    bool run(const Script& script, std::string& error);
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

  private:
    bool execute(const ScriptCommand& command, std::string& reason);
    void tap(float x, float y);
    void drag(float x1, float y1, float x2, float y2, double seconds);
    bool tapText(const std::string& text, std::string& reason);
    bool typeText(const std::string& text, std::string& reason);
    bool screenshot(const std::string& path, std::string& reason);
    bool dump(const std::string& path, std::string& reason);
    bool writeLog(const std::string& path, std::string& reason);
    bool spin(const std::vector<double>& kinds, std::string& reason);
    bool waitNetwork(double seconds, std::string& reason);

    engine::HeadlessBackend& backend_;
    bool drawing_ = true;
    bool decodingDeferredBefore_;
    bool stopped_ = false;
    uint64_t framesStepped_ = 0;
};
