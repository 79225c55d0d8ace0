// The headless runner's script parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Script script;
    std::string error;
    // A refused text is as good a run as an accepted one, so the result is ignored.
    Script::parse(std::string(reinterpret_cast<const char*>(data), size), script, error);
    return 0;
}
