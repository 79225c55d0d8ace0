#pragma once

#include <string>
#include <vector>

#include "engine/platform/PlatformValue.h"

namespace engine {

// The types a platform call can carry, by their JNI letters.
enum class PlatformType { Void, Boolean, Int, Long, Float, String };

// A JNI method type signature restricted to those types, e.g. "(FFI)V".
struct PlatformSignature {
    std::vector<PlatformType> arguments;
    PlatformType result = PlatformType::Void;

    // False for text that is not such a signature.
    static bool parse(const std::string& text, PlatformSignature& signature);
    // Whether `values` are exactly the arguments, in number and type.
    bool accepts(const std::vector<PlatformValue>& values) const;
    // Reads one argument written as text ("true"/"false", a number, or any string).
    static bool valueFromText(PlatformType type, const std::string& text, PlatformValue& value);
};

PlatformType platformTypeOf(const PlatformValue& value);

}  // namespace engine
