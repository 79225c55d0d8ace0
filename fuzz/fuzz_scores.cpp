// scores.json as the desktop leaderboards read it, and a post over it.
#include <cstddef>
#include <cstdint>

#include "SideFile.h"
#include "engine/base/Log.h"
#include "engine/platform/ScoreBoardFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    static const SideFile file(engine::ScoreBoardFile::kFileName);
    file.clear();
    file.write(data, size);
    engine::ScoreBoardFile::best("kavosta.leaderboard.level");
    file.write(data, size);
    engine::ScoreBoardFile::post("kavosta.leaderboard.level", 12);
    return 0;
}
