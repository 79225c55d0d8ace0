#include "engine/platform/ImageHeader.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

uint32_t bigEndian32(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

unsigned bigEndian16(const uint8_t* at) {
    return unsigned{at[0]} << 8 | at[1];
}

// The signature, then the IHDR chunk first: its width and height are 4 bytes each.
std::optional<ImageHeader> readPng(const uint8_t* data, std::size_t size) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = bigEndian32(data + 16);
    const uint32_t height = bigEndian32(data + 20);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        return std::nullopt;
    return ImageHeader{static_cast<int>(width), static_cast<int>(height)};
}

bool isFrameMarker(uint8_t marker) {
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments after the start of image, up to the first frame header.
std::optional<ImageHeader> readJpeg(const uint8_t* data, std::size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return std::nullopt;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)  // end of image, or the scan before any frame
            return std::nullopt;
        const unsigned length = bigEndian16(data + at + 2);
        if (length < 2)
            return std::nullopt;
        if (isFrameMarker(marker)) {
            if (length < 7 || at + 9 > size)
                return std::nullopt;
            const unsigned height = bigEndian16(data + at + 5);
            const unsigned width = bigEndian16(data + at + 7);
            if (width == 0 || height == 0)
                return std::nullopt;
            return ImageHeader{static_cast<int>(width), static_cast<int>(height)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::read(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes)
        return std::nullopt;
    if (std::optional<ImageHeader> png = readPng(bytes, size))
        return png;
    return readJpeg(bytes, size);
}

}  // namespace engine
