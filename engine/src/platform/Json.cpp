#include "engine/platform/Json.h"

namespace engine {

std::optional<JsonValue> Json::parse(std::string_view text) {
    bool tooDeep = false;
    auto limitDepth = [&tooDeep](int depth, JsonValue::parse_event_t, JsonValue&) {
        tooDeep = tooDeep || depth >= kMaxDepth;
        return !tooDeep;
    };
    JsonValue root = JsonValue::parse(text.begin(), text.end(), limitDepth, false);
    if (tooDeep || root.is_discarded())
        return std::nullopt;
    return root;
}

}  // namespace engine
