#pragma once

#include <string>

namespace engine {

// Analytics events of desktop runs, appended as JSON lines to "analytics.jsonl" in the
// writable directory: {"time":…,"type":…,"category":…,"action":…,"label":…}.
class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // False, with one log line, when the file cannot be written.
    static bool append(const std::string& type, const std::string& category,
                       const std::string& action, const std::string& label);
};

}  // namespace engine
