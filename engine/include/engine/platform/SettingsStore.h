#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Small per-user values by key (the server's user id and the like), kept in memory and
// written as one JSON object to "settings.json" in the writable directory by flush().
class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.json";

    static SettingsStore& instance();

    // A key holding a value of another type reads as the default.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    int64_t getIntegerForKey(const std::string& key, int64_t defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int64_t value);
    void setBoolForKey(const std::string& key, bool value);

    // Writes the values atomically when something changed since the last load or flush.
    bool flush();
    // Drops the values in memory, unflushed changes included; the file is read again on the
    // next access, from the writable directory in force then.
    void reload();
    // Full path of the file the values were read from (loads them first).
    const std::string& getFilePath();

  private:
    SettingsStore() = default;
    void ensureLoaded();

    nlohmann::json values_;
    std::string path_;
    bool loaded_ = false;
    bool dirty_ = false;
};

}  // namespace engine
