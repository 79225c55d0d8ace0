#pragma once

#include <string>

#include "Script.h"

namespace engine {
class HeadlessBackend;
}

// Carries out a headless script against a launched backend, one command after
// the other, in virtual time.
class ScriptRunner {
  public:
    explicit ScriptRunner(engine::HeadlessBackend& backend) : backend_(backend) {}

    // False with "line N: reason" in `error` for the first command that could not be
    // carried out; the commands before it have run. Stops early at `quit`.
    bool run(const Script& script, std::string& error);

  private:
    bool execute(const ScriptCommand& command, std::string& reason);
    void tap(float x, float y);
    void drag(float x1, float y1, float x2, float y2, double seconds);
    bool tapText(const std::string& text, std::string& reason);
    bool typeText(const std::string& text, std::string& reason);
    bool screenshot(const std::string& path, std::string& reason);
    bool dump(const std::string& path, std::string& reason);
    bool writeLog(const std::string& path, std::string& reason);
    bool waitNetwork(double seconds, std::string& reason);

    engine::HeadlessBackend& backend_;
};
