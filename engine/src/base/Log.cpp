/*
 * Formats printf-style messages and passes them to the installed sink, or to stderr when there is
 * none. The sink and the debug switch live in function-local statics, so they are ready even for a
 * static initialiser that logs.
 */
#include "engine/base/Log.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> current;
    return current;
}

bool& debugLogging() {
    static bool enabled = false;
    return enabled;
}

void write(const char* format, va_list args) {
    char buffer[4096];
    // Text beyond 4095 characters is cut off; the buffer is still terminated.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    if (sink()) {
        sink()(buffer);
    } else {
        std::fprintf(stderr, "%s\n", buffer);
    }
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(format, args);
    va_end(args);
}

void logDebug(const char* format, ...) {
    if (!debugLogging())
        return;
    va_list args;
    va_start(args, format);
    write(format, args);
    va_end(args);
}

void setDebugLogging(bool enabled) {
    debugLogging() = enabled;
}

bool isDebugLogging() {
    return debugLogging();
}

bool debugLoggingRequestedByEnvironment() {
    const char* level = std::getenv("KAVOSTA_LOG");
    // An unset variable gives null, which must not reach strcasecmp.
    return level && strcasecmp(level, "debug") == 0;
}

// An empty function brings back output to stderr.
void setLogSink(std::function<void(const std::string&)> newSink) {
    sink() = std::move(newSink);
}

}  // namespace engine
