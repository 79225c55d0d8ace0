/*
 * A bitmap-font label that keeps its text within a width limit by squeezing it horizontally. The
 * limit and the normal scale are stored at init, and fitWidth compares the text with them there
 * and again after each updateLabel. addTo wraps creation, anchoring and adding to a parent in one
 * call, and returns null when the label could not be made.
 */
#include "menu/ScaleLabelBMFont.h"

ScaleLabelBMFont* ScaleLabelBMFont::create(const std::string& text, const std::string& fntFile,
                                           float limitWidth, float scale) {
    auto* label = new ScaleLabelBMFont();
    return engine::finishCreate(label, label->init(text, fntFile, limitWidth, scale));
}

bool ScaleLabelBMFont::init(const std::string& text, const std::string& fntFile, float limitWidth,
                            float scale) {
    // Both values are set before initWithString, so an updateLabel during it already finds them.
    limitWidth_ = limitWidth;
    currentScale_ = scale;
    if (!initWithString(text, fntFile))
        return false;
    setScale(scale);
    fitWidth();
    return true;
}

ScaleLabelBMFont* ScaleLabelBMFont::addTo(engine::Node* parent, const std::string& text,
                                          const std::string& fntFile, float limitWidth, float scale,
                                          engine::Point position, int tag, bool leftAligned) {
    ScaleLabelBMFont* label = create(text, fntFile, limitWidth, scale);
    if (!label)
        return nullptr;
    if (leftAligned)
        label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(position);
    parent->addChild(label, 1, tag);
    return label;
}

void ScaleLabelBMFont::updateLabel() {
    engine::LabelBMFont::updateLabel();
    fitWidth();
}

void ScaleLabelBMFont::fitWidth() {
    float width = getContentSize().width;
    if (width * currentScale_ > limitWidth_) {
        // This replaces the horizontal scale and leaves the height alone: 60 wide at scale 2 with
        // a limit of 90 gives 1.5, not 2.
        float squeezed = limitWidth_ / width;
        if (squeezed != getScaleX())
            setScaleX(squeezed);
    }
}
