#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

// The engine's JSON tree.
using JsonValue = nlohmann::json;

class Json {
  public:
    // Arrays and objects nested deeper than this are refused: writing or comparing such a tree
    // recurses once per level.
    static constexpr int kMaxDepth = 128;

    // The document's root, or nothing when the text is not one complete JSON value or nests
    // deeper than kMaxDepth. Never throws; the text need not be NUL-terminated.
    static std::optional<JsonValue> parse(std::string_view text);
};

}  // namespace engine
