#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

// The build's configuration, read from one file: the one named by KAVOSTA_CONFIG (the
// runner's --config sets it), else HD/config.json under the resource root.
// Every key has a built-in default: a missing file, a file that is not a JSON object, a key
// that is absent or holds a value of another type all give defaults. Values are never logged.
class GameConfig {
  public:
    static GameConfig& instance();

    // Reads the file again (after the resource root or KAVOSTA_CONFIG changed).
    void reload();

    // The key's string; empty for a key that is not a string key.
    std::string getString(const std::string& key);
    // The strings of a list key; elements that are not strings are left out.
    std::vector<std::string> getStringList(const std::string& key);
    // The string values of an object key; members that are not strings are left out.
    std::map<std::string, std::string> getStringMap(const std::string& key);

    // The built-in default of every key.
    static const engine::JsonValue& defaults();

  private:
    GameConfig() = default;
    const engine::JsonValue& value(const std::string& key);

    engine::JsonValue values_;
    bool loaded_ = false;
};
