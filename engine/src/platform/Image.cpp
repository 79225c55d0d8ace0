/*
 * Decodes pictures into tightly packed RGBA bytes and encodes them back to PNG or JPEG. Loading
 * goes from file to memory to an SDL surface, which is converted to RGBA32 and copied into the
 * Image. Saving wraps the pixels in a surface, lets the encoder write to a MemoryStream through
 * custom SDL_RWops callbacks, and hands the bytes to AtomicFile only once encoding succeeded, so a
 * failed encode never reaches the target path.
 */
#include "engine/platform/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "SdlLibraries.h"
#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// A growable in-memory destination for the encoders, so the file can be written atomically.
struct MemoryStream {
    std::vector<uint8_t> bytes;
    std::size_t position = 0;
};

MemoryStream& streamOf(SDL_RWops* rw) {
    return *static_cast<MemoryStream*>(rw->hidden.unknown.data1);
}

Sint64 SDLCALL memorySize(SDL_RWops* rw) {
    return static_cast<Sint64>(streamOf(rw).bytes.size());
}

// Seeking past the end is allowed and changes only the position; the buffer grows at the next
// write, and the gap is filled with zeros.
Sint64 SDLCALL memorySeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryStream& stream = streamOf(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(stream.position)
                                          : static_cast<Sint64>(stream.bytes.size());
    if (base + offset < 0)
        return SDL_SetError("seek before the start");
    stream.position = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(stream.position);
}

size_t SDLCALL memoryRead(SDL_RWops*, void*, size_t, size_t) {
    SDL_SetError("write-only stream");
    return 0;
}

size_t SDLCALL memoryWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryStream& stream = streamOf(rw);
    std::size_t length = size * count;
    // Grows only for the part beyond the current end, so an encoder can seek back and overwrite
    // earlier bytes. With 100 bytes stored and the position at 96, writing 8 bytes resizes to 104.
    if (stream.bytes.size() < stream.position + length)
        stream.bytes.resize(stream.position + length);
    std::memcpy(stream.bytes.data() + stream.position, data, length);
    stream.position += length;
    return count;
}

// Frees only the SDL_RWops; the MemoryStream belongs to encodeToFile, which still needs its bytes
// after the close.
int SDLCALL memoryClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool encodeToFile(const Image& image, const std::string& path, const char* what,
                  const std::function<int(SDL_Surface*, SDL_RWops*)>& encode) {
    if (image.isEmpty()) {
        log("Image: nothing to save as %s", path.c_str());
        return false;
    }
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    // The const_cast is there because SDL takes a mutable pointer; the encoders in this file only
    // read the surface or convert it to another one.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.getPixels().data()), image.getWidth(), image.getHeight(), 32,
        image.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* rw = SDL_AllocRW();
    if (!surface || !rw) {
        log("Image: cannot save %s: %s", path.c_str(), SDL_GetError());
        // SDL_FreeSurface accepts null, whereas the stream is checked first because either of the
        // two allocations may have failed.
        SDL_FreeSurface(surface);
        if (rw)
            SDL_FreeRW(rw);
        return false;
    }
    MemoryStream stream;
    rw->size = memorySize;
    rw->seek = memorySeek;
    rw->read = memoryRead;
    rw->write = memoryWrite;
    rw->close = memoryClose;
    rw->hidden.unknown.data1 = &stream;
    int result = encode(surface, rw);
    // This is the single close of the stream, so the encode callbacks must pass 0 for the
    // encoder's "free the stream" argument; otherwise it would be freed twice.
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (result != 0) {
        log("Image: cannot encode %s as %s: %s", path.c_str(), what, SDL_GetError());
        return false;
    }
    return AtomicFile::write(path, stream.bytes.data(), stream.bytes.size());
}

}  // namespace

Image::Image(int width, int height, std::vector<uint8_t> pixels) {
    // Widening before multiplying keeps large dimensions from overflowing int. A 2 x 3 image needs
    // exactly 24 bytes; on a mismatch the members keep their defaults.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("Image: %zu bytes do not make %d x %d RGBA pixels", pixels.size(), width, height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

Image Image::decodeFile(const std::string& name) {
    std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) {
        log("Image: %s not found", name.c_str());
        return {};
    }
    std::vector<uint8_t> data = FileUtils::instance().getDataFromFile(path);
    return decodeData(data.data(), data.size(), name);
}

Image Image::decodeData(const void* data, std::size_t size, const std::string& name) {
    // SDL takes the buffer length as an int, so larger data is refused before the cast. Each later
    // step runs only if the one before it succeeded, and they all meet in the single check of
    // rgba.
    bool usable = size > 0 && size <= static_cast<std::size_t>(INT32_MAX);
    const ImageLibrary* images = usable ? imageLibrary() : nullptr;
    SDL_RWops* rw = images ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr;
    // The 1 hands the stream to the loader, which closes it whether or not decoding succeeds.
    SDL_Surface* decoded = rw ? images->IMG_Load_RW(rw, 1) : nullptr;
    SDL_Surface* rgba =
        decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log("Image: cannot decode %s: %s", name.c_str(),
            usable ? SDL_GetError() : "no usable data");
        return {};
    }
    std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad each row: pitch can exceed width * 4, while the Image
    // constructor demands exactly packed rows.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    Image image(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::savePng(const std::string& path, Alpha alpha) const {
    return encodeToFile(*this, path, "PNG", [alpha](SDL_Surface* surface, SDL_RWops* rw) {
        const ImageLibrary* images = imageLibrary();
        if (!images)
            return -1;
        if (alpha == Alpha::Keep)
            return images->IMG_SavePNG_RW(surface, rw, 0);
        // Converting to RGB24 discards the alpha channel but leaves the colour values as they are;
        // nothing is blended with a background.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        if (!rgb)
            return -1;
        int result = images->IMG_SavePNG_RW(rgb, rw, 0);
        SDL_FreeSurface(rgb);
        return result;
    });
}

bool Image::saveJpeg(const std::string& path, int quality) const {
    int clamped = std::clamp(quality, 1, 100);
    return encodeToFile(*this, path, "JPEG", [clamped](SDL_Surface* surface, SDL_RWops* rw) {
        const ImageLibrary* images = imageLibrary();
        return images ? images->IMG_SaveJPG_RW(surface, rw, 0, clamped) : -1;
    });
}

}  // namespace engine
