// The localised text table reader ("Localized_en", "Localized_ja").
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/LocalizedString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LocalizedStringReadTable(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
