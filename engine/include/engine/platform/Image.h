#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels in RGBA8, rows top to bottom, four bytes a pixel, no padding.
class Image {
  public:
    enum class Alpha { Keep, Drop };

    Image() = default;
    // Pixels must hold width * height * 4 bytes; otherwise the image is empty.
    Image(int width, int height, std::vector<uint8_t> pixels);

    // PNG or JPEG (or any format the decoder knows), by resource name or path. Missing or
    // malformed input gives an empty image and one log line naming it.
    static Image decodeFile(const std::string& name);
    static Image decodeData(const void* data, std::size_t size, const std::string& name);

    bool isEmpty() const { return pixels_.empty(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<uint8_t>& getPixels() const { return pixels_; }

    // Both write atomically and return false, with one log line, on failure.
    // Alpha::Drop writes an RGB file, the colour channels kept as they are.
    bool savePng(const std::string& path, Alpha alpha = Alpha::Keep) const;
    // Quality from 1 to 100; values outside are clamped.
    bool saveJpeg(const std::string& path, int quality) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
