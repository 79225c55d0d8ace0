/*
 * Turns a platform value into text by trying the alternatives in turn: a flag becomes true or
 * false, a number its digits, and a string goes through quotedText.
 */
#include "engine/platform/PlatformValue.h"

#include <cstdio>

#include "engine/base/QuotedText.h"

namespace engine {

std::string platformValueText(const PlatformValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const int32_t* number = std::get_if<int32_t>(&value))
        return std::to_string(*number);
    if (const int64_t* number = std::get_if<int64_t>(&value))
        return std::to_string(*number);
    if (const float* number = std::get_if<float>(&value)) {
        char text[32];
        // %g keeps six significant digits: 0.5 gives 0.5, 1234567 gives 1.23457e+06.
        std::snprintf(text, sizeof text, "%g", static_cast<double>(*number));
        return text;
    }
    // Throws std::bad_variant_access if the value holds neither a type tested above nor a string.
    return quotedText(std::get<std::string>(value));
}

}  // namespace engine
