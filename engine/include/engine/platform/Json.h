#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

// The engine's JSON tree.
using JsonValue = nlohmann::json;

class Json {
  public:
    // The document's root, or nothing when the text is not one complete JSON value. Never
    // throws; the text need not be NUL-terminated.
    static std::optional<JsonValue> parse(std::string_view text);
};

}  // namespace engine
