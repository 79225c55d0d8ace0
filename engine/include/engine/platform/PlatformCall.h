#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PlatformValue.h"

namespace engine {

// One static method call into the platform side.
struct PlatformCall {
    std::string classPath;  // below the package root: "Zelk/AdKit/ZelkAdKit"
    std::string method;
    std::string signature;  // JNI type signature: "(Ljava/lang/String;)V"
    std::vector<PlatformValue> arguments;
    // The arguments are secrets (keys, texts to encrypt or hash): logs show "***".
    bool secretArguments = false;

    // One line: platform Zelk/AdKit/ZelkAdKit openURL "https://example.invalid/"
    std::string toString() const;
};

// What the static method returned: nothing for a void method or a call that was not made.
struct PlatformResult {
    std::optional<PlatformValue> value;

    // False unless a boolean came back.
    bool asBool() const;
    // Empty unless a string came back.
    std::string asString() const;
};

}  // namespace engine
