#pragma once

#include <string>

#include "engine/action/FlipTarget.h"
#include "engine/action/FrameDisplayTarget.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

// A picture, or a frame of a sheet, drawn as one quad. Its content size is the
// picture's untrimmed size in points; the anchor point starts at the centre.
class Sprite : public Node, public FrameDisplayTarget, public FlipTarget {
  public:
    // A sprite without a picture; it draws nothing until it gets one.
    static Sprite* create();
    // Null with one log line when the picture is missing or cannot be read.
    static Sprite* create(const std::string& file);
    // `rect` in points of the picture.
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null with one log line when no loaded sheet has the frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    Texture2D* getTexture() const { return texture_; }
    // Shows the whole texture.
    virtual void setTexture(Texture2D* texture);
    // The part of the texture shown, in points; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    // Refused, with a log line, when the sprite is in a batch of another texture.
    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The Animate action's way in: `frame` must be a SpriteFrame.
    void setDisplayFrame(Ref* frame) override;
    Ref* getDisplayFrame() const override;

    void setFlipX(bool flipped) override { flipX_ = flipped; }
    void setFlipY(bool flipped) override { flipY_ = flipped; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    // A sprite in a batch draws with the batch's blend function instead.
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    SpriteBatchNode* getBatchNode() const { return batchNode_; }
    // Set by the batch node that takes the sprite as a child.
    void setBatchNode(SpriteBatchNode* batchNode) { batchNode_ = batchNode; }

    void draw(Renderer* renderer, const AffineTransform& toWorld, uint8_t displayedOpacity,
              Color3B displayedColor) override;

  protected:
    Sprite() = default;

  private:
    void showFrame(SpriteFrame* frame);

    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_ = BlendFunc::normal();
    SpriteBatchNode* batchNode_ = nullptr;
};

}  // namespace engine
