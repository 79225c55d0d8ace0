/*
 * Lets a scene draw into a texture and shows that texture through a child sprite. Initialisation
 * makes the render target and the sprite, then clears the target; after that begin and end bracket
 * drawing by pushing and popping the texture on its renderer's target stack. drawing_ records an
 * open bracket, and clear, renderNode and readPixels open one only when the caller has not,
 * closing only what they opened.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int widthPoints, int heightPoints) {
    auto* texture = new RenderTexture();
    return finishCreate(texture, texture->initWithWidthAndHeight(widthPoints, heightPoints));
}

RenderTexture::~RenderTexture() {
    // An open bracket would leave this texture on top of the renderer's target stack after its
    // reference is dropped.
    if (drawing_)
        end();
    if (texture_)
        texture_->release();
}

bool RenderTexture::initWithWidthAndHeight(int widthPoints, int heightPoints) {
    if (!Node::init())
        return false;
    Renderer* renderer = Renderer::current();
    if (!renderer) {
        log("RenderTexture: no renderer to draw into");
        return false;
    }
    const float scale = Director::instance().getContentScaleFactor();
    // Points become whole pixels by rounding: 101 points at a scale of 1.5 is 151.5, which gives
    // 152.
    const int width = static_cast<int>(std::lround(widthPoints * scale));
    const int height = static_cast<int>(std::lround(heightPoints * scale));
    Texture2D* texture = Texture2D::createRenderTarget(renderer, width, height);
    if (!texture)
        return false;
    assignRetained(texture_, texture);
    sizeInPoints_ = Size(static_cast<float>(widthPoints), static_cast<float>(heightPoints));
    setContentSize(sizeInPoints_);
    sprite_ = Sprite::createWithTexture(texture_);
    if (!sprite_)
        return false;
    sprite_->setPosition(sizeInPoints_.width / 2, sizeInPoints_.height / 2);
    addChild(sprite_);
    // SDL leaves the contents of a new texture undefined, so it starts out fully transparent.
    clear({0, 0, 0, 0});
    return true;
}

void RenderTexture::begin() {
    Renderer* renderer = texture_ ? texture_->getRenderer() : nullptr;
    if (!renderer || drawing_)
        return;
    // Passing the size in points lets nodes draw in points whatever the content scale is.
    renderer->beginTarget(texture_, sizeInPoints_);
    drawing_ = true;
}

void RenderTexture::beginWithClear(Color4B color) {
    begin();
    if (drawing_)
        texture_->getRenderer()->clear(color);
}

void RenderTexture::end() {
    if (!drawing_)
        return;
    // Cleared even when the texture no longer has a renderer, so the bracket cannot stay open.
    drawing_ = false;
    if (Renderer* renderer = texture_->getRenderer())
        renderer->endTarget();
}

void RenderTexture::clear(Color4B color) {
    const bool wasDrawing = drawing_;
    beginWithClear(color);
    if (!wasDrawing)
        end();
}

void RenderTexture::renderNode(Node* node) {
    if (!node)
        return;
    const bool wasDrawing = drawing_;
    begin();
    // The visit starts from the identity transform, full opacity and white, so nothing is passed
    // down from the node's place in a scene.
    if (drawing_)
        node->visit(texture_->getRenderer(), AffineTransform::identity(), 255, Color3B::white());
    if (!wasDrawing)
        end();
}

std::vector<uint8_t> RenderTexture::readPixels() {
    const bool wasDrawing = drawing_;
    begin();
    std::vector<uint8_t> pixels;
    if (drawing_)
        pixels = texture_->getRenderer()->readPixels();
    if (!wasDrawing)
        end();
    return pixels;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) {
    // A leading slash marks an absolute path; other names go below the writable path.
    const std::string path = !fileName.empty() && fileName.front() == '/'
                                 ? fileName
                                 : FileUtils::instance().getWritablePath() + fileName;
    std::vector<uint8_t> pixels = readPixels();
    // Pixels come back only if begin found a texture, so texture_ is set past this check.
    if (pixels.empty()) {
        log("RenderTexture: nothing to save to %s", path.c_str());
        return false;
    }
    constexpr int kJpegQuality = 90;
    Image image(texture_->getPixelsWide(), texture_->getPixelsHigh(), std::move(pixels));
    return format == ImageFormat::PNG ? image.savePng(path) : image.saveJpeg(path, kJpegQuality);
}

}  // namespace engine
