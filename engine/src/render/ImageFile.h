#pragma once

#include <cstdint>
#include <string>

#include "engine/render/ImageFormat.h"

namespace engine {

// Writes rows of RGBA, top row first; false with one log line on failure.
bool writeImageFile(const std::string& path, const uint8_t* pixels, int width, int height,
                    ImageFormat format);

}  // namespace engine
