// settings.json as the settings store reads it: parse, or move aside and take over what the
// text still shows; then the reads the game makes and a write back.
#include <cstddef>
#include <cstdint>

#include "SideFile.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    static const SideFile file(engine::SettingsStore::kFileName);
    file.clear();
    file.write(data, size);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.reload();
    store.getStringForKey("user_id");
    store.getIntegerForKey("user_id");
    store.getBoolForKey("user_id");
    store.mayHaveLostValues();
    store.setStringForKey("user_id", "u1");
    store.flush();
    return 0;
}
