#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class ImageFormat { PNG, JPEG };

// Writes rows of RGBA, top row first; false with one log line on failure.
bool writeImageFile(const std::string& path, const uint8_t* pixels, int width, int height,
                    ImageFormat format);

}  // namespace engine
