/*
 * Fills a rectangle with one colour through the draw override. The blend function is the only
 * state added here, so colour and size live in the base classes.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; window-sized unless a size is given.
class LayerColor : public Layer {
  public:
    // Transparent black.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    // Only stores the value; Renderer::supportsBlendFunc tells whether it can be drawn as asked.
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const AffineTransform& toWorld, uint8_t displayedOpacity,
              Color3B displayedColor) override;

  protected:
    // Protected, so outside code goes through create while subclasses can still construct.
    LayerColor() = default;

  private:
    // Straight alpha: at opacity 51 of 255 the result is 20% fill and 80% background.
    BlendFunc blend_ = BlendFunc::normal();
};

}  // namespace engine
