#include "ScaleLabelBMFont.h"

ScaleLabelBMFont* ScaleLabelBMFont::create(const std::string& text, const std::string& fntFile,
                                           float limitWidth, float scale) {
    auto* label = new ScaleLabelBMFont();
    return engine::finishCreate(label, label->init(text, fntFile, limitWidth, scale));
}

bool ScaleLabelBMFont::init(const std::string& text, const std::string& fntFile, float limitWidth,
                            float scale) {
    limitWidth_ = limitWidth;
    currentScale_ = scale;
    if (!initWithString(text, fntFile))
        return false;
    setScale(scale);
    fitWidth();
    return true;
}

void ScaleLabelBMFont::updateLabel() {
    engine::LabelBMFont::updateLabel();
    fitWidth();
}

void ScaleLabelBMFont::fitWidth() {
    float width = getContentSize().width;
    if (width * currentScale_ > limitWidth_) {
        float squeezed = limitWidth_ / width;
        if (squeezed != getScaleX())
            setScaleX(squeezed);
    }
}
