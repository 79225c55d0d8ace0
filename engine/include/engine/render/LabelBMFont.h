#pragma once

#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;
class Texture2D;

// UTF-8 text in a bitmap font. The content size is the laid-out text's size in
// points; the anchor point starts at the centre. The label's displayed colour and
// opacity tint every character, and cascade to its children.
class LabelBMFont : public Node {
  public:
    // `width` in points wraps the lines, 0 for none. Null with one log line when the
    // font or one of its pictures is missing or malformed.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextAlignment alignment = TextAlignment::Left,
                               Point imageOffset = Point());
    ~LabelBMFont() override;

    virtual bool initWithString(const std::string& text, const std::string& fntFile,
                                float width = 0, TextAlignment alignment = TextAlignment::Left,
                                Point imageOffset = Point());

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    virtual void setWidth(float width);
    float getWidth() const { return width_; }
    virtual void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    // Lets lines break between any two characters, for text without spaces.
    virtual void setLineBreakWithoutSpace(bool breakWithoutSpace);
    bool isLineBreakWithoutSpace() const { return breakWithoutSpace_; }
    const std::string& getFntFile() const { return fntFile_; }

    // Lays the text out again and sets the content size; runs whenever the text or a
    // layout setting changes. Subclasses that adjust themselves to the text override
    // it and call this first.
    virtual void updateLabel();
    const TextLayout& getLayout() const { return layout_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const AffineTransform& toWorld, uint8_t displayedOpacity,
              Color3B displayedColor) override;

  protected:
    LabelBMFont() = default;

  private:
    BitmapFont* font_ = nullptr;
    std::vector<Texture2D*> pages_;
    std::string fntFile_;
    std::string text_;
    float width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    bool breakWithoutSpace_ = false;
    Point imageOffset_;
    TextLayout layout_;
    BlendFunc blend_ = BlendFunc::normal();
};

}  // namespace engine
