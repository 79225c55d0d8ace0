// A downloaded icon as the game takes it: the size its header declares first, and only a
// picture small enough for an icon is decoded.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageHeader.h"

namespace {
// The game's own bound on an icon's side.
constexpr int kMaxIconSide = 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    std::optional<engine::ImageHeader> header = engine::ImageHeader::read(data, size);
    if (!header || header->width > kMaxIconSide || header->height > kMaxIconSide)
        return 0;
    engine::Image::decodeData(data, size, "icon.png");
    return 0;
}
