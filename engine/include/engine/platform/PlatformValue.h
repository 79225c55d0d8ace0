#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One argument or result of a platform call, in the types the platform side's static
// methods take: boolean, int, long, float and string. Strings are UTF-8.
using PlatformValue = std::variant<bool, int32_t, int64_t, float, std::string>;

// The value as a log shows it: strings quoted with control bytes escaped, numbers as written.
std::string platformValueText(const PlatformValue& value);

}  // namespace engine
