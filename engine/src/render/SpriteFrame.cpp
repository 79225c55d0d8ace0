/*
 * Describes one picture cut from a texture: its rectangle, rotation, offset and untrimmed size,
 * with a reference held on the texture for as long as the frame lives.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Point offset,
                                 Size originalSize) {
    auto* frame = new SpriteFrame();
    return finishCreate(frame, frame->init(texture, rect, rotated, offset, originalSize));
}

SpriteFrame::~SpriteFrame() {
    if (texture_)
        texture_->release();
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Point offset,
                       Size originalSize) {
    if (!texture)
        return false;
    // Keeps the picture alive after TextureCache lets go of it; the destructor gives this
    // reference back.
    assignRetained(texture_, texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // An untrimmed frame is as large as its rectangle.
    originalSize_ = originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size;
    return true;
}

}  // namespace engine
