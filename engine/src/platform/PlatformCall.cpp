#include "engine/platform/PlatformCall.h"

namespace engine {

std::string PlatformCall::toString() const {
    // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for "literal" + string.
    std::string line = "platform ";
    line.append(classPath).append(" ").append(method);
    for (const PlatformValue& argument : arguments) {
        line.append(" ");
        line.append(secretArguments ? std::string("***") : platformValueText(argument));
    }
    return line;
}

bool PlatformResult::asBool() const {
    const bool* flag = value ? std::get_if<bool>(&*value) : nullptr;
    return flag && *flag;
}

std::string PlatformResult::asString() const {
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string();
}

}  // namespace engine
