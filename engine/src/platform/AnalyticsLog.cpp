/*
 * Appends each analytics event, stamped with the current time, as one line of JSON to a file in
 * the writable directory.
 */
#include "engine/platform/AnalyticsLog.h"

#include "engine/core/Clock.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Json.h"

namespace engine {

bool AnalyticsLog::append(const std::string& type, const std::string& category,
                          const std::string& action, const std::string& label) {
    JsonValue event = {{"time", Clock::now()},
                       {"type", type},
                       {"category", category},
                       {"action", action},
                       {"label", label}};
    // An indent of -1 keeps the event on a single line, which the line-based file depends on. The
    // replace handler substitutes invalid UTF-8 where the default would throw.
    return AtomicFile::appendLine(FileUtils::instance().getWritablePath() + kFileName,
                                  event.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
}

}  // namespace engine
