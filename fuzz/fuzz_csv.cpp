// The master-data CSV reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/GameModel.h"
#include "engine/base/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameModel::createArrayFromCsvText(std::string(reinterpret_cast<const char*>(data), size));
    // Draining after each input releases what the reader left in the autorelease pool, so memory
    // does not pile up.
    engine::AutoreleasePool::instance().drain();
    return 0;
}
