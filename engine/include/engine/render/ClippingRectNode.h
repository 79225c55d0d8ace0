#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only inside a rectangle of its own coordinates, in points,
// through the renderer's scissor test. A rotated node clips to the rectangle's
// bounding box on the screen. Nodes that clip some other way push and pop a
// scissor rectangle on the renderer from their own visit in the same manner.
class ClippingRectNode : public Node {
  public:
    static ClippingRectNode* create();
    static ClippingRectNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { clippingRegion_ = region; }
    const Rect& getClippingRegion() const { return clippingRegion_; }
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    void visit(Renderer* renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               Color3B parentColor) override;

  protected:
    ClippingRectNode() = default;

  private:
    Rect clippingRegion_;
    bool clippingEnabled_ = true;
};

}  // namespace engine
