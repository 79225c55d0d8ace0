#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style log line; a newline is added. Goes to standard error unless a sink is set.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests and the script runner capture log lines by setting a sink; null restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
