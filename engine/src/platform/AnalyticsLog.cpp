#include "engine/platform/AnalyticsLog.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/platform/DataFolderWatch.h"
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
    std::string path = FileUtils::instance().getWritablePath() + kFileName;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << event.dump(-1, ' ', false, JsonValue::error_handler_t::replace) << '\n';
    out.close();
    if (!out) {
        log("AnalyticsLog: cannot append to %s", path.c_str());
        return false;
    }
    DataFolderWatch::changed();
    return true;
}

}  // namespace engine
