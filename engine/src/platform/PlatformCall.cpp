#include "engine/platform/PlatformCall.h"

namespace engine {

std::string PlatformCall::toString() const {
    std::string line = "platform " + classPath + " " + method;
    for (const PlatformValue& argument : arguments)
        line += " " + (secretArguments ? std::string("***") : platformValueText(argument));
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
