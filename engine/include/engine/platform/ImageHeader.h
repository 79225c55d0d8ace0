#pragma once

#include <cstddef>
#include <optional>

namespace engine {

// The pixel size a PNG or JPEG file declares in its header, read without decoding it, so
// that a picture too large to hold can be refused before its pixels are made.
struct ImageHeader {
    int width = 0;
    int height = 0;

    // Null for data that is neither a PNG nor a JPEG with a frame header, or that ends first.
    static std::optional<ImageHeader> read(const void* data, std::size_t size);
};

}  // namespace engine
