#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

// A picture inside a texture. All measures are in texture pixels. `rect` is the
// trimmed picture's place in the texture with its unrotated width and height; a
// rotated frame is stored turned 90° clockwise, so it covers rect.size.height ×
// rect.size.width pixels there. `offset` (y up) moves the trimmed picture's centre
// away from the centre of the untrimmed `originalSize`.
class SpriteFrame : public Ref {
  public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                               Point offset = {}, Size originalSize = {});
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Point getOffsetInPixels() const { return offset_; }
    Size getOriginalSizeInPixels() const { return originalSize_; }

  private:
    SpriteFrame() = default;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, Point offset, Size originalSize);

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
};

}  // namespace engine
