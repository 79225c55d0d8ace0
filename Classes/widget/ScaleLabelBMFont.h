#pragma once

#include <string>

#include "engine/render/LabelBMFont.h"

// A bitmap-font label that squeezes itself horizontally to stay within a width.
// Once squeezed it stays so for shorter texts, so a row of changing numbers keeps one look.
class ScaleLabelBMFont : public engine::LabelBMFont {
  public:
    static ScaleLabelBMFont* create(const std::string& text, const std::string& fntFile,
                                    float limitWidth, float scale);
    using engine::LabelBMFont::init;
    virtual bool init(const std::string& text, const std::string& fntFile, float limitWidth,
                      float scale);
    // Creates one and adds it to `parent` at z 1; a left-aligned one is anchored at its
    // left middle, so rows of labels line up on their starts.
    static ScaleLabelBMFont* addTo(engine::Node* parent, const std::string& text,
                                   const std::string& fntFile, float limitWidth, float scale,
                                   engine::Point position, int tag, bool leftAligned);

    virtual float getLimitWidth() { return limitWidth_; }
    virtual void setLimitWidth(float width) { limitWidth_ = width; }
    virtual float getCurrentScale() { return currentScale_; }
    virtual void setCurrentScale(float scale) { currentScale_ = scale; }

    void updateLabel() override;

  protected:
    ScaleLabelBMFont() = default;

  private:
    void fitWidth();

    float limitWidth_ = 0;
    float currentScale_ = 1;
};
