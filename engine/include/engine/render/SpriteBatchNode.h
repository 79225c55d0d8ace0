#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Many sprites of one texture, drawn with the batch's blend function. The renderer
// hands consecutive quads of one texture to SDL together, so the children go out
// in one call. Children must be sprites of the batch's texture.
class SpriteBatchNode : public Node {
  public:
    // Null with one log line when the picture is missing. `capacity` is the number of
    // sprites the caller expects; a batch takes any number.
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 29);
    ~SpriteBatchNode() override;

    virtual bool initWithFile(const std::string& file, unsigned capacity);
    virtual bool initWithTexture(Texture2D* texture, unsigned capacity);

    Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    using Node::addChild;
    // Refuses, with a log line, anything but a sprite of the batch's texture.
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

  protected:
    SpriteBatchNode() = default;

  private:
    Texture2D* texture_ = nullptr;
    BlendFunc blend_ = BlendFunc::normal();
};

}  // namespace engine
