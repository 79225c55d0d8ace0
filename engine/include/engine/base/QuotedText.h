#pragma once

#include <string>

namespace engine {

// The text in double quotes with quotes, backslashes and control bytes escaped, so that a
// log record stays on one line.
std::string quotedText(const std::string& text);

}  // namespace engine
