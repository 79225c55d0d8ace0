#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/ImageFormat.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture2D;

// An off-screen picture to draw nodes into, at the content scale. Its child sprite
// shows the picture when the node itself is in a scene.
class RenderTexture : public Node {
  public:
    // Null, with one log line, when there is no renderer or it cannot make targets.
    static RenderTexture* create(int widthPoints, int heightPoints);
    ~RenderTexture() override;
    virtual bool initWithWidthAndHeight(int widthPoints, int heightPoints);

    // What is drawn between begin and end lands in the picture: world points from
    // the origin up to the picture's size in points.
    void begin();
    void beginWithClear(Color4B color);
    void end();
    void clear(Color4B color);
    // Draws `node` and its subtree (a running scene, say) into the picture as the
    // screen would show it.
    void renderNode(Node* node);

    // RGBA rows, top row first.
    std::vector<uint8_t> readPixels();
    // A relative file name is put in the writable directory. False with one log line
    // on failure.
    bool saveToFile(const std::string& fileName, ImageFormat format = ImageFormat::PNG);

    Texture2D* getTexture() const { return texture_; }
    Sprite* getSprite() const { return sprite_; }

  protected:
    RenderTexture() = default;

  private:
    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    Size sizeInPoints_;
    bool drawing_ = false;
};

}  // namespace engine
