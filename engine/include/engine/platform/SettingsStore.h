#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Small per-user values by key (the server's user id and the like), kept in memory and
// written as one JSON object to "settings.json" in the writable directory by flush(). A
// file that cannot be parsed is moved aside, not written over, and the values its text
// still shows (a file cut short keeps the pairs before the cut) are taken over.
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
    // A damaged settings file was moved aside, now or at an earlier start: a value missing
    // now may still be in it, so nothing that must not be replaced (the server's identity)
    // may be made anew.
    bool mayHaveLostValues();

  private:
    SettingsStore() = default;
    void ensureLoaded();

    nlohmann::json values_;
    std::string path_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool lostValues_ = false;
    // The damaged file could not be moved aside: it is never written over.
    bool readOnly_ = false;
};

}  // namespace engine
