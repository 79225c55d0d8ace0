#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture2D;

// One picture stretched to any size without stretching its border: the cap insets
// (in points, from the picture's top-left corner) mark the centre, which stretches
// both ways; the edges stretch along their length and the corners keep their size.
// A size smaller than the corners shrinks them to fit. Colour and opacity reach the
// nine pieces.
class NineSliceSprite : public Node {
  public:
    // Without cap insets the centre third of the picture stretches.
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets);
    ~NineSliceSprite() override;
    // Null with one log line when the picture cannot be loaded.
    virtual bool initWithFile(const std::string& file, const Rect& capInsets);

    void setContentSize(const Size& size) override;
    // An empty rectangle means the centre third.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The picture's own size in points.
    Size getOriginalSize() const { return originalSize_; }

  protected:
    NineSliceSprite() = default;

  private:
    void buildPieces();
    void layoutPieces();

    Texture2D* texture_ = nullptr;
    Size originalSize_;
    Rect capInsets_;
    // Row by row from the top-left; null where a piece has no area.
    std::array<Sprite*, 9> pieces_{};
};

}  // namespace engine
