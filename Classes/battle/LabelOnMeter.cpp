/*
 * Adds an "HP" caption and a "current/maximum" text to a StatusMeter. Each change stores the new
 * number, moves the bar through showPercent() and then rewrites the text from the stored number.
 */
#include "battle/LabelOnMeter.h"

#include <algorithm>
#include <string>

#include "engine/render/LabelBMFont.h"

namespace {
constexpr const char* kFont = "LevelUp.fnt";
constexpr float kLabelScale = 0.8f;
}  // namespace

LabelOnMeter* LabelOnMeter::create(kMeterVers kind, float maxNum, float statusNum) {
    auto* meter = new LabelOnMeter();
    return engine::finishCreate(meter, meter->initWithMeterVer(kind, maxNum, statusNum));
}

bool LabelOnMeter::initWithMeterVer(kMeterVers kind, float maxNum, float statusNum) {
    // The base goes first, because the label positions below depend on the content size.
    if (!StatusMeter::initWithMeterVer(kind, maxNum, statusNum))
        return false;
    const engine::Size& size = getContentSize();
    engine::LabelBMFont* caption = engine::LabelBMFont::create("HP", kFont);
    engine::LabelBMFont* value = engine::LabelBMFont::create("", kFont);
    if (!caption || !value)
        return false;
    caption->setScale(kLabelScale);
    caption->setPosition(-size.width * 0.45f, -size.height * 0.1f);
    addChild(caption, kLabelZOrder, kCaptionTag);
    // Anchored at its right edge, so a longer number grows to the left and stays on the meter.
    value->setAnchorPoint(engine::Point(1, 0.5f));
    value->setScale(kLabelScale);
    value->setPosition(size.width * 0.49f, -size.height * 0.1f);
    addChild(value, kLabelZOrder, kValueLabelTag);
    // The value label was made empty and gets its first text here.
    updateValueLabel();
    return true;
}

bool LabelOnMeter::addPoint(float delta, bool animate) {
    // The cast picks the long double overload; without it the method would call itself for ever.
    return addPoint(static_cast<long double>(delta), animate);
}

bool LabelOnMeter::setPoint(float value, bool animate) {
    return setPoint(static_cast<long double>(value), animate);
}

bool LabelOnMeter::addPoint(long double delta, bool animate) {
    long double value = getMeterStatusNum() + delta;
    long double percent = percentOf(value);
    // True at either end, empty or full. The stored number is clamped there: 50 less 80 is kept as
    // 0, not -30.
    bool atEnd = true;
    if (percent <= 0) {
        percent = 0;
        value = 0;
    } else if (percent >= 100) {
        percent = 100;
        value = getMeterMaxNum();
    } else {
        atEnd = false;
    }
    // Stored before updateValueLabel(), which reads it back for the text.
    setMeterStatusNum(static_cast<float>(value));
    showPercent(static_cast<float>(percent), animate);
    updateValueLabel();
    return atEnd;
}

bool LabelOnMeter::setPoint(long double value, bool animate) {
    // Unlike addPoint(), the number is stored unclamped; only the percentage shown is held at zero
    // or above. The result is true only for empty, not for full.
    setMeterStatusNum(static_cast<float>(value));
    long double percent = percentOf(value);
    showPercent(static_cast<float>(std::max(0.0L, percent)), animate);
    updateValueLabel();
    return percent <= 0;
}

void LabelOnMeter::updateValueLabel() {
    auto* label = static_cast<engine::LabelBMFont*>(getChildByTag(kValueLabelTag));
    if (!label)
        return;
    // The casts cut fractions off, so 0.6 of 30 reads "0/30".
    label->setString(std::to_string(static_cast<int>(getMeterStatusNum())) + "/" +
                     std::to_string(static_cast<int>(getMeterMaxNum())));
}
