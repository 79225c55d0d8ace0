#pragma once

namespace engine {

enum class ImageFormat { PNG, JPEG };

}  // namespace engine
