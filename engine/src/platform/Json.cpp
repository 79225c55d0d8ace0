#include "engine/platform/Json.h"

namespace engine {

std::optional<JsonValue> Json::parse(std::string_view text) {
    JsonValue root = JsonValue::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
        return std::nullopt;
    return root;
}

}  // namespace engine
