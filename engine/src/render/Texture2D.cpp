/*
 * Makes SDL textures from picture bytes, files, surfaces or raw RGBA pixels, and render targets to
 * draw into. A picture is either decoded when created or, with decoding deferred, known only by
 * the size in its header until getSDLTexture first asks for it. Both ways pass through
 * initWithSurface and, like render targets, end in attach, which hands over the SDL texture and
 * registers with the renderer. The destructor unregisters again, unless dropPixels has already cut
 * the tie to the renderer.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageHeader.h"
#include "engine/render/Renderer.h"
#include "platform/SdlLibraries.h"

namespace engine {

namespace {

// Shared by all textures and read only at creation, so switching it off leaves pictures already
// deferred as they are.
bool decodingDeferred = false;

// Larger sides than any texture here holds: such a picture is decoded at once, so its
// failure is told where it is loaded.
constexpr int kLargestDeferredSide = 1 << 14;

// Enough of a file for ImageHeader to find a PNG's size, or a JPEG's past a usual preamble; a
// JPEG whose frame header lies further is read whole.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// The picture in the renderer's pixel format, or null after one log line.
SDL_Surface* decode(const std::vector<uint8_t>& bytes, const std::string& name) {
    const ImageLibrary* images = imageLibrary();
    // The stream reads straight from bytes without copying, so they have to outlive this call; the
    // final 1 makes IMG_Load_RW close the stream even on failure.
    SDL_Surface* decoded =
        images ? images->IMG_Load_RW(
                     SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)
               : nullptr;
    if (!decoded) {
        log("Texture2D: cannot decode picture %s: %s", name.c_str(), IMG_GetError());
        return nullptr;
    }
    // The decoded copy goes before the upload, so a big sheet is never held three times.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, Renderer::pixelFormat(), 0);
    SDL_FreeSurface(decoded);
    if (!surface)
        log("Texture2D: cannot convert picture %s: %s", name.c_str(), SDL_GetError());
    return surface;
}

}  // namespace

void Texture2D::setDecodingDeferred(bool deferred) {
    decodingDeferred = deferred;
}

bool Texture2D::isDecodingDeferred() {
    return decodingDeferred;
}

Texture2D* Texture2D::createWithImageData(Renderer* renderer, const std::vector<uint8_t>& bytes,
                                          const std::string& name) {
    if (bytes.empty()) {
        log("Texture2D: cannot read picture %s", name.c_str());
        return nullptr;
    }
    if (decodingDeferred) {
        auto* texture = new Texture2D();
        if (texture->initDeferred(renderer, bytes, name)) {
            texture->pending_ = bytes;
            return finishCreate(texture, true);
        }
        // A picture that cannot be deferred, for instance because its header is not understood,
        // goes on to be decoded right here, where a failure is logged.
        delete texture;
    }
    SDL_Surface* surface = decode(bytes, name);
    if (!surface)
        return nullptr;
    Texture2D* texture = createWithSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture)
        log("Texture2D: cannot make a texture of %s: %s", name.c_str(), SDL_GetError());
    return texture;
}

Texture2D* Texture2D::createWithImageFile(Renderer* renderer, const std::string& path,
                                          const std::string& name) {
    if (decodingDeferred) {
        const std::vector<uint8_t> head = FileUtils::instance().getDataFromFile(path, kHeaderBytes);
        auto* texture = new Texture2D();
        if (!head.empty() && texture->initDeferred(renderer, head, name)) {
            // Only the path is kept, so a waiting picture costs no file bytes in memory; the file
            // is read again at first use and has to be there still.
            texture->pendingPath_ = path;
            return finishCreate(texture, true);
        }
        delete texture;
    }
    return createWithImageData(renderer, FileUtils::instance().getDataFromFile(path), name);
}

Texture2D* Texture2D::createWithRGBA(Renderer* renderer, const uint8_t* pixels, int width,
                                     int height) {
    // Rows are taken as tightly packed, 4 bytes a pixel: a width of 100 means 400 bytes a row. The
    // surface borrows the pixels, and the texture gets its own copy, so the caller may free them
    // afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    Texture2D* texture = createWithSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

Texture2D* Texture2D::createWithSurface(Renderer* renderer, SDL_Surface* surface) {
    auto* texture = new Texture2D();
    return finishCreate(texture, texture->initWithSurface(renderer, surface));
}

Texture2D* Texture2D::createRenderTarget(Renderer* renderer, int width, int height) {
    auto* texture = new Texture2D();
    return finishCreate(texture, texture->initRenderTarget(renderer, width, height));
}

Texture2D::~Texture2D() {
    if (renderer_)
        renderer_->unregisterTexture(this);
    if (texture_)
        SDL_DestroyTexture(texture_);
}

bool Texture2D::initWithSurface(Renderer* renderer, SDL_Surface* surface) {
    if (!renderer || !surface)
        return false;
    // One pixel layout for every picture keeps blending and read-back alike everywhere.
    SDL_Surface* converted = nullptr;
    if (surface->format->format != Renderer::pixelFormat()) {
        converted = SDL_ConvertSurfaceFormat(surface, Renderer::pixelFormat(), 0);
        if (!converted)
            return false;
    }
    const SDL_Surface* pixels = converted ? converted : surface;
    SDL_Texture* texture = SDL_CreateTexture(renderer->getSDLRenderer(), Renderer::pixelFormat(),
                                             SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    // Read before the converted surface is freed, since pixels may point to it.
    const int width = pixels->w;
    const int height = pixels->h;
    if (converted)
        SDL_FreeSurface(converted);
    if (!texture)
        return false;
    attach(renderer, texture, width, height);
    return true;
}

bool Texture2D::initDeferred(Renderer* renderer, const std::vector<uint8_t>& head,
                             const std::string& name) {
    const std::optional<ImageHeader> header = ImageHeader::read(head.data(), head.size());
    if (!renderer || !header || header->width > kLargestDeferredSide ||
        header->height > kLargestDeferredSide)
        return false;
    // Nothing is set until the checks have passed, so a texture that fails them can be deleted
    // without unregistering.
    renderer_ = renderer;
    width_ = header->width;
    height_ = header->height;
    pendingName_ = name;
    renderer_->registerTexture(this);
    return true;
}

// The first call for a deferred picture reads and decodes it on the spot. The result is null when
// that failed or after dropPixels.
SDL_Texture* Texture2D::getSDLTexture() {
    if (isDecodePending())
        decodePending();
    return texture_;
}

void Texture2D::decodePending() {
    const std::vector<uint8_t> bytes = pendingPath_.empty()
                                           ? std::move(pending_)
                                           : FileUtils::instance().getDataFromFile(pendingPath_);
    // Both sources are emptied before any early return, so a failed picture leaves nothing behind
    // for a second attempt.
    pending_.clear();
    pendingPath_.clear();
    if (!renderer_)
        return;
    if (bytes.empty()) {
        log("Texture2D: cannot read picture %s", pendingName_.c_str());
        return;
    }
    SDL_Surface* surface = decode(bytes, pendingName_);
    if (!surface)
        return;
    // The header's size may already be in use through getContentSize, so pixels of another size
    // are refused: a header of 256x256 with a 256x128 picture leaves texture_ null.
    if (surface->w != width_ || surface->h != height_ || !initWithSurface(renderer_, surface))
        log("Texture2D: cannot make a texture of %s", pendingName_.c_str());
    SDL_FreeSurface(surface);
}

bool Texture2D::initRenderTarget(Renderer* renderer, int width, int height) {
    if (!renderer || width <= 0 || height <= 0)
        return false;
    SDL_Texture* texture = SDL_CreateTexture(renderer->getSDLRenderer(), Renderer::pixelFormat(),
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        log("Texture2D: cannot make a %dx%d render target: %s", width, height, SDL_GetError());
        return false;
    }
    renderTarget_ = true;
    attach(renderer, texture, width, height);
    return true;
}

// Takes ownership of the SDL texture, which the destructor or dropPixels destroys. The scale mode
// follows the renderer's setting at this moment.
void Texture2D::attach(Renderer* renderer, SDL_Texture* texture, int width, int height) {
    renderer_ = renderer;
    texture_ = texture;
    width_ = width;
    height_ = height;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(
        texture_, renderer->isSmoothTextures() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    renderer_->registerTexture(this);
}

Size Texture2D::getContentSize() const {
    // Pixels are scaled down here: 200 pixels at a scale factor of 2 give 100.
    const float scale = Director::instance().getContentScaleFactor();
    return {width_ / scale, height_ / scale};
}

// Gives up the picture but keeps width_ and height_. Clearing renderer_ keeps the destructor from
// calling a renderer that may be gone; unlike the destructor, this does not unregister the
// texture.
void Texture2D::dropPixels() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    renderer_ = nullptr;
    pending_.clear();
    pendingPath_.clear();
}

}  // namespace engine
