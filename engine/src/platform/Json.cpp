#include "engine/platform/Json.h"

namespace engine {

std::optional<JsonValue> Json::parse(std::string_view text) {
    bool tooDeep = false;
    // depth counts the containers open around the event, so a container opening at depth
    // kMaxDepth would be the next level.
    auto limitDepth = [&tooDeep](int depth, JsonValue::parse_event_t event, JsonValue&) {
        const bool opens = event == JsonValue::parse_event_t::object_start ||
                           event == JsonValue::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && depth >= kMaxDepth);
        return !tooDeep;
    };
    JsonValue root = JsonValue::parse(text.begin(), text.end(), limitDepth, false);
    if (tooDeep || root.is_discarded())
        return std::nullopt;
    return root;
}

}  // namespace engine
