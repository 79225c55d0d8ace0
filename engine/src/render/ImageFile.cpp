/*
 * Saves RGBA pixels as a PNG or JPEG by wrapping them in an SDL surface and passing that to
 * SDL_image.
 */
#include "ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

bool writeImageFile(const std::string& path, const uint8_t* pixels, int width, int height,
                    ImageFormat format) {
    // The surface borrows the pixels, so they must stay valid until it is freed, and freeing it
    // leaves them alone. Rows must be packed, width * 4 bytes each.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("cannot save %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    constexpr int kJpegQuality = 90;
    const int result = format == ImageFormat::PNG
                           ? IMG_SavePNG(surface, path.c_str())
                           : IMG_SaveJPG(surface, path.c_str(), kJpegQuality);
    SDL_FreeSurface(surface);
    if (result != 0) {
        log("cannot save %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
