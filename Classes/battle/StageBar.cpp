/*
 * Draws the battle's top bar and counts a gold gain into its label step by step. addGold() sets up
 * the count and plays the first step at once; goldLblAnimation() then schedules itself through an
 * action on the bar until the gain is covered, and goldLblAnimationEnd() books the gain and runs
 * the call-back. Since gold_ takes addGold_ only at that end, one count must finish before the
 * next addGold().
 */
#include "battle/StageBar.h"

#include <cstdio>
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "menu/ScaleLabelBMFont.h"

namespace {

constexpr const char* kFont = "LevelUp_En.fnt";
constexpr float kLabelScale = 0.9f;

ScaleLabelBMFont* makeLabel(const std::string& text, float limitWidth, engine::Point anchor,
                            engine::TextAlignment alignment) {
    ScaleLabelBMFont* label = ScaleLabelBMFont::create(text, kFont, limitWidth, kLabelScale);
    // Null is passed on to init(), which checks all its parts together.
    if (!label)
        return nullptr;
    label->setAlignment(alignment);
    label->setAnchorPoint(anchor);
    return label;
}

}  // namespace

StageBar* StageBar::create() {
    auto* bar = new StageBar();
    return engine::finishCreate(bar, bar->init());
}

bool StageBar::init() {
    if (!initWithFile("Box_StageBar.png"))
        return false;
    gold_ = 0;
    addGold_ = 0;
    addDoneGold_ = 0;
    const engine::Size& size = getContentSize();
    engine::Sprite* icon = engine::Sprite::create("Icon_Gold.png");
    // Anchored at its right end, the number grows to the left, away from the coin icon, as digits
    // are added.
    ScaleLabelBMFont* gold =
        makeLabel("0", 60, engine::Point(1, 0.5f), engine::TextAlignment::Right);
    ScaleLabelBMFont* stage =
        makeLabel("", 70, engine::Point(0, 0.5f), engine::TextAlignment::Left);
    ScaleLabelBMFont* wave = makeLabel("", 70, engine::Point(0, 0.5f), engine::TextAlignment::Left);
    // Nothing is added to the bar until all four parts exist.
    if (!icon || !gold || !stage || !wave)
        return false;
    float iconWidth = icon->getContentSize().width;
    icon->setPosition(size.width - iconWidth * 0.6f, size.height * 0.5f);
    addChild(icon, kChildZOrder, kGoldIconTag);
    gold->setPosition(size.width * 0.98f - iconWidth * 1.05f, size.height * 0.45f);
    addChild(gold, kChildZOrder, kGoldLabelTag);
    stage->setPosition(size.width * 0.01f, size.height * 0.45f);
    addChild(stage, kChildZOrder, kStageLabelTag);
    wave->setPosition(size.width * 0.34f, size.height * 0.45f);
    addChild(wave, kChildZOrder, kWaveLabelTag);
    return true;
}

void StageBar::setStage(int area, int stage) {
    if (area == kEndlessArea)
        setLabel(kStageLabelTag, "STAGE ENDLESS");
    else
        setLabel(kStageLabelTag, "STAGE " + std::to_string(area) + "-" + std::to_string(stage));
}

void StageBar::setWave(int total, int current) {
    char text[48];
    if (total == kEndlessWaves)
        std::snprintf(text, sizeof text, "BATTLE %d", current);
    else
        std::snprintf(text, sizeof text, "BATTLE %d/%d", current, total);
    setLabel(kWaveLabelTag, text);
}

void StageBar::addGold(int64_t amount) {
    // A gain below 30 would give a whole-number step of 0 and the count would never end, so 30 is
    // the least: 12 counts as 30, and so does 0 or a negative amount.
    addGold_ = amount / kGoldSteps < 1 ? kGoldSteps : amount;
    addDoneGold_ = 0;
    goldLblAnimation();
}

void StageBar::goldLblAnimation() {
    engine::AudioEngine::instance().playEffect("Slot_Gold.wav");
    // The division drops the remainder: a gain of 100 moves 3 a step, shows 99 on the 33rd step
    // and ends on the 34th, while 59 moves 1 a step and takes 59.
    addDoneGold_ += static_cast<double>(addGold_ / kGoldSteps);
    if (addDoneGold_ < static_cast<double>(addGold_)) {
        showGold(gold_ + static_cast<int64_t>(addDoneGold_));
        runAction(
            engine::Sequence::create(engine::DelayTime::create(kGoldStepTime),
                                     engine::CallFunc::create(this, &StageBar::goldLblAnimation)));
    } else {
        goldLblAnimationEnd();
    }
}

void StageBar::goldLblAnimationEnd() {
    // Adds the gain itself, not the sum of the steps, so reaching 102 for a gain of 100 does not
    // change the total.
    gold_ += addGold_;
    showGold(gold_);
    if (goldCounted_)
        goldCounted_();
    else
        engine::log("StageBar: gold counted, but no battle waits for it");
}

void StageBar::showGold(int64_t gold) {
    setLabel(kGoldLabelTag, std::to_string(gold));
}

void StageBar::setLabel(int tag, const std::string& text) {
    // The cast relies on the label tags being given only to the labels made in init().
    if (auto* label = static_cast<ScaleLabelBMFont*>(getChildByTag(tag)))
        label->setString(text);
}

nlohmann::ordered_json StageBar::describeState() const {
    return {{"gold", gold_}, {"addGold", addGold_}, {"addDoneGold", addDoneGold_}};
}
