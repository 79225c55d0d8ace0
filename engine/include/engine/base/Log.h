#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style log line; a newline is added. Goes to standard error unless a sink is set.
// Warnings and errors: what a player or a developer should see, one line each.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same for lines only a developer looking into a run wants (marks of a stopped reel,
// request bodies, what was typed, an offline game's unsent requests): dropped unless debug
// lines are on.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Off by default; on with the game's --verbose or KAVOSTA_LOG=debug.
void setDebugLogging(bool enabled);
bool isDebugLogging();
// True when KAVOSTA_LOG asks for debug lines ("debug", any case).
bool debugLoggingRequestedByEnvironment();

// Tests and the script runner capture log lines by setting a sink; null restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
