#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Letterbox.h"

struct SDL_Renderer;

namespace engine {

class Texture2D;

// One corner of a textured quad: a world position in points and a texture
// coordinate from 0 to 1 with y running down the picture.
struct QuadVertex {
    Point position;
    Point texCoord;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
using TexturedQuad = std::array<QuadVertex, 4>;
using ColoredQuad = std::array<Point, 4>;

// Draws the scene into an SDL renderer. World coordinates are design points,
// origin bottom-left, y up; they are stretched over the target's pixels on each
// axis independently. A render target maps its own size in points onto its pixels;
// the output does the same onto its letterbox once letterboxOutput() placed it.
class Renderer {
  public:
    // `sdlRenderer` is not owned; it must outlive this object.
    Renderer(SDL_Renderer* sdlRenderer, Size designSize);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer textures are created for; the most recently made one that still exists.
    static Renderer* current();
    // The SDL pixel format of every texture, render target and headless surface: the one
    // for which SDL's software renderer has fast scaled, tinted and blended copies.
    static uint32_t pixelFormat();

    SDL_Renderer* getSDLRenderer() const { return sdl_; }
    Size getDesignSize() const { return designSize_; }
    void setDesignSize(Size size);
    // From now on the output shows the design picture letterboxed: drawing maps onto the
    // largest centred rectangle of the design's aspect, and only `clear` reaches the bars.
    // Call it again when the output's size or the design size changes (each frame will do).
    void letterboxOutput();
    // The output's letterbox; empty until letterboxOutput().
    const Letterbox& getOutputLetterbox() const { return outputLetterbox_; }

    // Pixels of what is drawn into now: the output (its letterbox) or the bound render target.
    int getTargetPixelWidth() const;
    int getTargetPixelHeight() const;
    Point pointToPixel(Point world) const;

    // Textures made from now on are filtered when scaled; otherwise the nearest pixel
    // is taken, which keeps headless pictures exact.
    void setSmoothTextures(bool smooth) { smoothTextures_ = smooth; }
    bool isSmoothTextures() const { return smoothTextures_; }

    void clear(Color4B color);
    void present();

    // `color` is the tint (r, g, b) and opacity (a), straight, as nodes display them.
    // Consecutive quads of one texture and blend function go to SDL in one call.
    void drawTexturedQuad(Texture2D* texture, const TexturedQuad& quad, Color4B color,
                          BlendFunc blend);
    void drawColoredQuad(const ColoredQuad& corners, Color4B color, BlendFunc blend);

    // Clips everything drawn until the matching pop to a world rectangle in points.
    // Nested rectangles intersect.
    void pushScissor(const Rect& worldRect);
    void popScissor();
    bool isScissorEnabled() const { return !targets_.back().scissors.empty(); }

    // Draws into `target` (made by Texture2D::createRenderTarget) until endTarget();
    // `sizeInPoints` is the world rectangle from the origin that covers it.
    void beginTarget(Texture2D* target, Size sizeInPoints);
    void endTarget();

    // Hands the quads gathered so far to SDL; every change of state does it first.
    void flush();
    // SDL calls made for textured quads so far, for tests and benchmarks of batching.
    unsigned getDrawCallCount() const { return drawCalls_; }

    // Whether `blend` is drawn as asked; otherwise it is drawn as normal.
    bool supportsBlendFunc(BlendFunc blend) const;

    // RGBA rows, top row first, of the bound target.
    std::vector<uint8_t> readPixels();

    // Textures tell their renderer when they are made and destroyed, so that the
    // renderer can drop their pixels before it goes away.
    void registerTexture(Texture2D* texture) { textures_.insert(texture); }
    void unregisterTexture(Texture2D* texture);

  private:
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct TargetState {
        Texture2D* texture = nullptr;
        Size sizeInPoints;
        std::vector<PixelRect> scissors;
    };

    const TargetState& top() const { return targets_.back(); }
    bool clippedAway() const;
    void applyScissor();
    void applyOutputViewport();
    bool prepareBlend(Texture2D* texture, BlendFunc blend, bool& premultiply);
    void reportBlendFallback(BlendFunc blend);

    // Quads waiting for one SDL call; its vertices are SDL's own type.
    struct Batch;

    SDL_Renderer* sdl_;
    std::unique_ptr<Batch> batch_;
    unsigned drawCalls_ = 0;
    Size designSize_;
    Letterbox outputLetterbox_;
    std::vector<TargetState> targets_;
    std::unordered_set<Texture2D*> textures_;
    bool blendFallbackReported_ = false;
    bool smoothTextures_ = false;
};

}  // namespace engine
