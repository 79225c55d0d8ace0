// config.json (or the file KAVOSTA_CONFIG names) as the game's configuration reads it, every
// key asked for as the game asks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SideFile.h"
#include "engine/base/Log.h"
#include "kit/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    static const SideFile file("config.json");
    static const bool named = (::setenv("KAVOSTA_CONFIG", file.path().c_str(), 1), true);
    (void)named;
    file.write(data, size);
    GameConfig& config = GameConfig::instance();
    config.reload();
    for (const auto& [key, value] : GameConfig::defaults().items()) {
        if (value.is_string())
            config.getString(key);
        else if (value.is_array())
            config.getStringList(key);
        else if (value.is_object())
            config.getStringMap(key);
    }
    return 0;
}
