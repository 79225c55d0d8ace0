#pragma once

#include <string>

#include "engine/render/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One line, or lines wrapped at a width, of UTF-8 text drawn with a TrueType font
// (see FontLocator) into a texture of its own. The text is rendered white at the
// content scale, so the node's colour is the text colour. Its content size is the
// rendered text's in points; an empty text draws nothing and has no width.
class TrueTypeLabel : public Sprite {
  public:
    // `fontSize` in points. Null with one log line when no font file can be opened.
    static TrueTypeLabel* create(const std::string& text, const std::string& fontName,
                                 float fontSize);
    ~TrueTypeLabel() override;
    virtual bool initWithString(const std::string& text, const std::string& fontName,
                                float fontSize);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Breaks lines at `width` points; 0 keeps the text on one line.
    void setWrapWidth(float width);
    float getWrapWidth() const { return wrapWidth_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    // The height of one line of the font, in points.
    float getLineHeight() const;
    // The whole rendered text in points, also while only part of it is shown.
    Size getTextSize() const { return textSize_; }

  protected:
    TrueTypeLabel() = default;

  private:
    void render();

    TTF_Font* font_ = nullptr;
    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    float wrapWidth_ = 0;
    Size textSize_;
};

}  // namespace engine
