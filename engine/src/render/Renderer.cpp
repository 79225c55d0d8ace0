/*
 * Draws textured and coloured quads through an SDL renderer, mapping world points to target
 * pixels. Textured quads gather in one batch, keyed by texture and blend function, until flush
 * sends them in a single SDL call. Code that changes the target, clip, viewport or blend mode
 * flushes first, so that quads queued earlier are drawn under the state they were meant for. A
 * stack of targets holds a texture, a size in points and a scissor stack for each level, with the
 * output at the bottom. Live renderers are listed globally, newest last.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Never destroyed, like the two caches: a renderer may be torn down during exit, after every
// function-local static made later than it is gone.
std::vector<Renderer*>& liveRenderers() {
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

SDL_BlendFactor toSdl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        case BlendFactor::DstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

// SDL's own modes where one matches exactly, so that every renderer takes them.
SDL_BlendMode toSdl(BlendFunc blend) {
    if (blend == BlendFunc::normal())
        return SDL_BLENDMODE_BLEND;
    if (blend == BlendFunc::additive())
        return SDL_BLENDMODE_ADD;
    if (blend == BlendFunc{BlendFactor::One, BlendFactor::Zero})
        return SDL_BLENDMODE_NONE;
    // SDL can compose a mode that the active backend does not support. That shows only when the
    // mode is set, which is why prepareBlend and supportsBlendFunc look at the result there.
    return SDL_ComposeCustomBlendMode(toSdl(blend.src), toSdl(blend.dst), SDL_BLENDOPERATION_ADD,
                                      toSdl(blend.src), toSdl(blend.dst), SDL_BLENDOPERATION_ADD);
}

std::string describe(BlendFunc blend) {
    return std::to_string(static_cast<int>(blend.src)) + "/" +
           std::to_string(static_cast<int>(blend.dst));
}

// Scales the colour channels by alpha in integers, rounding down: red 200 at alpha 128 gives 200 *
// 128 / 255 = 100. Alpha itself is unchanged.
SDL_Color toVertexColor(Color4B color, bool premultiply) {
    if (!premultiply)
        return {color.r, color.g, color.b, color.a};
    auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>(channel * color.a / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace

// Quads waiting for one SDL call. A null texture means that no batch is open, so the next textured
// quad sets texture, blend and premultiply anew. Vertices are already in target pixels, so they
// must be drawn before the target changes.
struct Renderer::Batch {
    Texture2D* texture = nullptr;
    BlendFunc blend;
    bool premultiply = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer(SDL_Renderer* sdlRenderer, Size designSize)
    : sdl_(sdlRenderer), batch_(std::make_unique<Batch>()), designSize_(designSize) {
    // The entry without a texture stands for the output. endTarget refuses to pop it, so the stack
    // keeps at least one entry.
    targets_.push_back({nullptr, designSize, {}});
    liveRenderers().push_back(this);
}

Renderer::~Renderer() {
    // unregisterTexture flushes when it is given the batch's texture. With none set, a texture
    // that goes away during the teardown below cannot start a draw.
    batch_->texture = nullptr;
    // Cached pictures belong to this renderer; nothing may draw them after it. The caches
    // live until the process ends, so this holds even for a renderer destroyed during exit.
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    // Loops over a copy, so that the loop holds even if dropPixels takes textures out of
    // textures_.
    std::vector<Texture2D*> remaining(textures_.begin(), textures_.end());
    for (Texture2D* texture : remaining)
        texture->dropPixels();
    auto& live = liveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Renderer* Renderer::current() {
    // The newest live renderer is the current one; when it is destroyed, the one created before it
    // takes over again.
    auto& live = liveRenderers();
    return live.empty() ? nullptr : live.back();
}

uint32_t Renderer::pixelFormat() {
    return SDL_PIXELFORMAT_ARGB8888;
}

void Renderer::setDesignSize(Size size) {
    designSize_ = size;
    // The bottom target has its own copy of the size, which pointToPixel reads. The letterbox
    // follows only at the next letterboxOutput call.
    targets_.front().sizeInPoints = size;
}

void Renderer::letterboxOutput() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    const Letterbox box = Letterbox::fit(designSize_, w, h);
    // An unchanged letterbox returns here, so repeated calls neither break up the batch nor touch
    // the viewport.
    if (box.x == outputLetterbox_.x && box.y == outputLetterbox_.y &&
        box.width == outputLetterbox_.width && box.height == outputLetterbox_.height &&
        box.design == outputLetterbox_.design)
        return;
    flush();
    outputLetterbox_ = box;
    // While a texture is the target, the new viewport has to wait; endTarget applies it once the
    // output is on top again.
    if (!top().texture) {
        applyOutputViewport();
        applyScissor();
    }
}

// SDL offsets geometry and clip rectangles by the viewport and clips to it, so nothing a
// scene draws beyond its design space shows on the bars.
void Renderer::applyOutputViewport() {
    if (outputLetterbox_.isEmpty())
        return;
    const SDL_Rect viewport{outputLetterbox_.x, outputLetterbox_.y, outputLetterbox_.width,
                            outputLetterbox_.height};
    SDL_RenderSetViewport(sdl_, &viewport);
}

// The width over which pointToPixel spreads the target's points: that of the texture, else of the
// letterbox, else of the whole output while no letterbox is set. The height below follows the same
// order, and the two must agree.
int Renderer::getTargetPixelWidth() const {
    if (top().texture)
        return top().texture->getPixelsWide();
    if (!outputLetterbox_.isEmpty())
        return outputLetterbox_.width;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int Renderer::getTargetPixelHeight() const {
    if (top().texture)
        return top().texture->getPixelsHigh();
    if (!outputLetterbox_.isEmpty())
        return outputLetterbox_.height;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

Point Renderer::pointToPixel(Point world) const {
    const Size points = top().sizeInPoints;
    // The size is a divisor below, so an empty one maps each point to the pixel origin.
    if (points.width <= 0 || points.height <= 0)
        return {};
    const float width = static_cast<float>(getTargetPixelWidth());
    const float height = static_cast<float>(getTargetPixelHeight());
    // World y runs up and pixel y runs down, hence the subtraction. With 480 by 320 points on 960
    // by 640 pixels, (120, 80) becomes x = 120 * 960 / 480 = 240 and y = 640 - 80 * 640 / 320 =
    // 480.
    return {world.x * width / points.width, height - world.y * height / points.height};
}

void Renderer::unregisterTexture(Texture2D* texture) {
    // Queued quads still need this texture. Call this while its SDL texture exists, or flush drops
    // them undrawn.
    if (batch_->texture == texture)
        flush();
    textures_.erase(texture);
}

// Draws the open batch, if there is one, and closes it. Quads whose texture has lost its SDL
// texture are dropped and not counted. The vectors are emptied but keep their memory for the next
// batch.
void Renderer::flush() {
    Batch& batch = *batch_;
    if (batch.texture && !batch.indices.empty() && batch.texture->getSDLTexture()) {
        SDL_RenderGeometry(sdl_, batch.texture->getSDLTexture(), batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
        ++drawCalls_;
    }
    batch.texture = nullptr;
    batch.vertices.clear();
    batch.indices.clear();
}

// The whole target, bars included: some of SDL's renderers clear only the viewport, which
// would leave an old frame showing on the bars after a resize.
void Renderer::clear(Color4B color) {
    flush();
    const bool letterboxed = !top().texture && !outputLetterbox_.isEmpty();
    if (letterboxed)
        SDL_RenderSetViewport(sdl_, nullptr);
    // Lifts the clip so that a clear between pushScissor and popScissor still covers the whole
    // target; applyScissor puts it back below.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_);
    if (letterboxed)
        applyOutputViewport();
    applyScissor();
}

void Renderer::present() {
    flush();
    SDL_RenderPresent(sdl_);
}

// Sets the blend mode on the texture, or on SDL's draw state when texture is null, and reports
// through premultiply whether the caller must scale the vertex colour by its alpha. A refused mode
// is replaced by normal blending, which is logged once per renderer. On false the fallback failed
// too, and the callers draw nothing.
bool Renderer::prepareBlend(Texture2D* texture, BlendFunc blend, bool& premultiply) {
    const SDL_BlendMode mode = toSdl(blend);
    const int result = texture ? SDL_SetTextureBlendMode(texture->getSDLTexture(), mode)
                               : SDL_SetRenderDrawBlendMode(sdl_, mode);
    if (result == 0) {
        // The equation does not weigh the source by its alpha, so opacity must be in the colour.
        premultiply = blend.src == BlendFactor::One;
        return true;
    }
    reportBlendFallback(blend);
    // Normal blending already weighs the source by its alpha; scaling the colour too would apply
    // the opacity twice.
    premultiply = false;
    return (texture ? SDL_SetTextureBlendMode(texture->getSDLTexture(), SDL_BLENDMODE_BLEND)
                    : SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND)) == 0;
}

void Renderer::reportBlendFallback(BlendFunc blend) {
    if (blendFallbackReported_)
        return;
    blendFallbackReported_ = true;
    log("Renderer: blend function %s is drawn as normal blending here", describe(blend).c_str());
}

bool Renderer::supportsBlendFunc(BlendFunc blend) const {
    // Support is found out by trying the mode on a throwaway texture, so no texture in use has its
    // blend mode changed. If the probe cannot be made, the answer is no.
    SDL_Texture* probe = SDL_CreateTexture(sdl_, pixelFormat(), SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe)
        return false;
    const bool supported = SDL_SetTextureBlendMode(probe, toSdl(blend)) == 0;
    SDL_DestroyTexture(probe);
    return supported;
}

void Renderer::drawTexturedQuad(Texture2D* texture, const TexturedQuad& quad, Color4B color,
                                BlendFunc blend) {
    if (!texture || !texture->getSDLTexture() || clippedAway())
        return;
    Batch& batch = *batch_;
    // The flush must come before prepareBlend: SDL takes the mode from the texture when geometry
    // is submitted, and the quads already queued need the old one.
    if (batch.texture != texture || batch.blend != blend) {
        flush();
        if (!prepareBlend(texture, blend, batch.premultiply))
            return;
        batch.texture = texture;
        batch.blend = blend;
    }
    const SDL_Color vertexColor = toVertexColor(color, batch.premultiply);
    // Indices count from the start of the batch. A second plain quad has first = 4 and adds 4, 5,
    // 6, 6, 5, 7.
    const int first = static_cast<int>(batch.vertices.size());
    auto addVertex = [&](Point position, Point texCoord) {
        const Point pixel = pointToPixel(position);
        batch.vertices.push_back({{pixel.x, pixel.y}, vertexColor, {texCoord.x, texCoord.y}});
    };
    for (const QuadVertex& corner : quad)
        addVertex(corner.position, corner.texCoord);
    // SDL's software renderer copies a two-triangle rectangle as a plain blit and
    // then loses a quarter turn of the texture coordinates (packed rotated frames).
    // Four triangles around the centre are never taken for such a rectangle.
    const Point alongBottom = quad[1].texCoord - quad[0].texCoord;
    // Along the bottom edge of an upright frame only the texture's x changes, so alongBottom.y is
    // 0. For a frame stored turned, only y changes, and the quad takes the four-triangle path.
    if (std::fabs(alongBottom.y) > std::fabs(alongBottom.x)) {
        // Corners 0 and 3 lie on a diagonal, so their mean is the centre. It becomes vertex first
        // + 4, which each of the four triangles shares.
        addVertex((quad[0].position + quad[3].position) / 2,
                  (quad[0].texCoord + quad[3].texCoord) / 2);
        for (int index : {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4})
            batch.indices.push_back(first + index);
        return;
    }
    for (int index : {0, 1, 2, 2, 1, 3})
        batch.indices.push_back(first + index);
}

void Renderer::drawColoredQuad(const ColoredQuad& corners, Color4B color, BlendFunc blend) {
    // This quad bypasses the batch, so whatever is queued must go out first to stay beneath it.
    flush();
    if (clippedAway())
        return;
    bool premultiply = false;
    if (!prepareBlend(nullptr, blend, premultiply))
        return;
    const SDL_Color vertexColor = toVertexColor(color, premultiply);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Point pixel = pointToPixel(corners[i]);
        vertices[i].position = {pixel.x, pixel.y};
        vertices[i].color = vertexColor;
        vertices[i].tex_coord = {0, 0};
    }
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(sdl_, nullptr, vertices, 4, indices, 6);
}

void Renderer::pushScissor(const Rect& worldRect) {
    flush();
    // A rectangle with a negative width or height (a mirrored node's) covers the same area.
    const float left = std::min(worldRect.getMinX(), worldRect.getMaxX());
    const float right = std::max(worldRect.getMinX(), worldRect.getMaxX());
    const float bottom = std::min(worldRect.getMinY(), worldRect.getMaxY());
    const float top = std::max(worldRect.getMinY(), worldRect.getMaxY());
    // The world's top edge has the smaller pixel y, so (left, top) maps to the rectangle's pixel
    // origin.
    const Point topLeft = pointToPixel({left, top});
    const Point bottomRight = pointToPixel({right, bottom});
    PixelRect rect;
    rect.x = static_cast<int>(std::lround(topLeft.x));
    rect.y = static_cast<int>(std::lround(topLeft.y));
    // Sizes come from the rounded edges, so that rectangles sharing an edge meet without a gap.
    // Edges at 10.4 and 20.6 give x = 10 and w = 21 - 10 = 11.
    rect.w = static_cast<int>(std::lround(bottomRight.x)) - rect.x;
    rect.h = static_cast<int>(std::lround(bottomRight.y)) - rect.y;
    // Each target has its own stack, so a clip set on the output does not cut what is drawn into a
    // texture.
    auto& scissors = targets_.back().scissors;
    // Intersecting with the rectangle beneath makes the top of the stack the whole effective clip.
    // An outer span of 0 to 100 and an inner one of 150 to 200 give x = 150 and w = 100 - 150 =
    // -50, which clippedAway() reads as nothing visible.
    if (!scissors.empty()) {
        const PixelRect& outer = scissors.back();
        const int right = std::min(rect.x + rect.w, outer.x + outer.w);
        const int bottom = std::min(rect.y + rect.h, outer.y + outer.h);
        rect.x = std::max(rect.x, outer.x);
        rect.y = std::max(rect.y, outer.y);
        rect.w = right - rect.x;
        rect.h = bottom - rect.y;
    }
    scissors.push_back(rect);
    applyScissor();
}

void Renderer::popScissor() {
    auto& scissors = targets_.back().scissors;
    if (scissors.empty()) {
        log("Renderer: popScissor without a matching pushScissor");
        return;
    }
    // Queued quads belong under the clip that is about to go.
    flush();
    scissors.pop_back();
    applyScissor();
}

bool Renderer::clippedAway() const {
    const auto& scissors = top().scissors;
    return !scissors.empty() && (scissors.back().w <= 0 || scissors.back().h <= 0);
}

// SDL reads an empty clip rectangle as "no clipping"; clippedAway() covers that case instead.
void Renderer::applyScissor() {
    const auto& scissors = top().scissors;
    if (scissors.empty() || clippedAway()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const PixelRect& r = scissors.back();
    const SDL_Rect clip{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(sdl_, &clip);
}

void Renderer::beginTarget(Texture2D* target, Size sizeInPoints) {
    if (!target || !target->getSDLTexture() || !target->isRenderTarget()) {
        log("Renderer: beginTarget needs a render-target texture");
        return;
    }
    // Queued vertices are in the old target's pixels and must be drawn there before the switch.
    flush();
    targets_.push_back({target, sizeInPoints, {}});
    SDL_SetRenderTarget(sdl_, target->getSDLTexture());
    // The new level has no scissors yet, so this turns clipping off until one is pushed.
    applyScissor();
}

void Renderer::endTarget() {
    if (targets_.size() < 2) {
        log("Renderer: endTarget without a matching beginTarget");
        return;
    }
    flush();
    targets_.pop_back();
    Texture2D* below = top().texture;
    SDL_SetRenderTarget(sdl_, below ? below->getSDLTexture() : nullptr);
    // The letterbox may have changed while a texture was the target, and letterboxOutput leaves
    // the viewport to this point.
    if (!below)
        applyOutputViewport();
    applyScissor();
}

std::vector<uint8_t> Renderer::readPixels() {
    flush();
    const int width = getTargetPixelWidth();
    const int height = getTargetPixelHeight();
    // Four bytes per pixel, in the order red, green, blue, alpha on any machine, with rows packed
    // at width * 4. The cast makes the product a size_t, so it does not overflow an int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    if (pixels.empty() || SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                               width * 4) != 0) {
        log("Renderer: cannot read pixels: %s", SDL_GetError());
        return {};
    }
    return pixels;
}

}  // namespace engine
