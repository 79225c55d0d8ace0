#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Renderer;

// Pixels held by the renderer. Pictures are authored at the content scale, so a
// texture's size in points is its size in pixels divided by that scale.
class Texture2D : public Ref {
  public:
    // Decodes a PNG or JPEG file's bytes; `name` is only for the log line on failure.
    static Texture2D* createWithImageData(Renderer* renderer, const std::vector<uint8_t>& bytes,
                                          const std::string& name);
    // The PNG or JPEG file at `path` (a full path), as createWithImageData; while decoding is
    // deferred only its header is read now and the rest when it is first drawn.
    static Texture2D* createWithImageFile(Renderer* renderer, const std::string& path,
                                          const std::string& name);
    // While on, a PNG made by createWithImageData or createWithImageFile takes its size from
    // its header and is decoded when it is first drawn; runs that draw nothing (the runner's
    // --no-draw, the balance simulator) then never decode. A PNG whose pixels turn out
    // undecodable then draws nothing, with the usual log line. Off by default.
    static void setDecodingDeferred(bool deferred);
    static bool isDecodingDeferred();
    // Rows of straight-alpha RGBA, top row first.
    static Texture2D* createWithRGBA(Renderer* renderer, const uint8_t* pixels, int width,
                                     int height);
    static Texture2D* createWithSurface(Renderer* renderer, SDL_Surface* surface);
    // A texture the renderer can draw into (Renderer::beginTarget).
    static Texture2D* createRenderTarget(Renderer* renderer, int width, int height);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSizeInPixels() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    // In points: pixels over the Director's content scale factor.
    Size getContentSize() const;
    // Null once the renderer that made it is gone; such a texture draws nothing. Decodes a
    // deferred picture first.
    SDL_Texture* getSDLTexture();
    // Whether its pixels are still to be decoded (see setDecodingDeferred).
    bool isDecodePending() const { return !pending_.empty() || !pendingPath_.empty(); }
    Renderer* getRenderer() const { return renderer_; }
    bool isRenderTarget() const { return renderTarget_; }

    // Called by the renderer when it is destroyed before this texture.
    void dropPixels();

  private:
    Texture2D() = default;
    bool initWithSurface(Renderer* renderer, SDL_Surface* surface);
    bool initDeferred(Renderer* renderer, const std::vector<uint8_t>& head,
                      const std::string& name);
    void decodePending();
    bool initRenderTarget(Renderer* renderer, int width, int height);
    void attach(Renderer* renderer, SDL_Texture* texture, int width, int height);

    Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
    // A deferred picture's bytes, or the file to read them from.
    std::vector<uint8_t> pending_;
    std::string pendingPath_;
    std::string pendingName_;
};

}  // namespace engine
