// The property-list reader of sprite sheets, and the rectangle texts sheets hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "PropertyList.h"

namespace {

// The reader refuses nesting beyond PropertyList::kMaxDepth, so this recursion is bounded.
void readNumbers(const engine::PropertyList& value) {
    float numbers[4];
    engine::parseNumbers(value.text, numbers, 4);
    engine::parseNumbers(value.text, numbers, 2);
    for (const auto& entry : value.entries)
        readNumbers(entry.value);
    for (const engine::PropertyList& item : value.items)
        readNumbers(item);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PropertyList root;
    std::string error;
    if (engine::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size), root,
                                    error))
        readNumbers(root);
    return 0;
}
