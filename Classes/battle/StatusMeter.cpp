/*
 * Keeps a value and its maximum and draws their ratio by scaling and shifting a bar sprite.
 * addPoint() and setPoint() change the value and go through showValue(), which redraws the bar and
 * reports whether it is empty. The plain setters in the header change only the fields, so the bar
 * follows at the next addPoint() or setPoint().
 */
#include "battle/StatusMeter.h"

#include <algorithm>
#include <string>

#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Spawn.h"
#include "engine/render/Sprite.h"

StatusMeter* StatusMeter::create(kMeterVers kind, float maxNum, float statusNum) {
    auto* meter = new StatusMeter();
    return engine::finishCreate(meter, meter->initWithMeterVer(kind, maxNum, statusNum));
}

bool StatusMeter::initWithMeterVer(kMeterVers kind, float maxNum, float statusNum) {
    if (!engine::Node::init())
        return false;
    meterVer_ = kind;
    meterMaxNum_ = maxNum;
    meterStatusNum_ = statusNum;
    const std::string number = std::to_string(static_cast<int>(kind));
    engine::Sprite* frame = engine::Sprite::create("MeterFrame_" + number + ".png");
    engine::Sprite* bar = engine::Sprite::create("MeterMax_" + number + ".png");
    if (!frame || !bar)
        return false;
    addChild(frame, kFrameZOrder, kFrameTag);
    addChild(bar, kBarZOrder, kBarTag);
    setContentSize(bar->getContentSize());
    // The bar must already be a child here, since showPercent() finds it by its tag.
    showPercent(static_cast<float>(std::max(0.0L, percentOf(statusNum))), false);
    return true;
}

bool StatusMeter::addPoint(float delta, bool animate) {
    meterStatusNum_ += delta;
    return showValue(animate);
}

bool StatusMeter::setPoint(float value, bool animate) {
    meterStatusNum_ = value;
    return showValue(animate);
}

bool StatusMeter::showValue(bool animate) {
    long double percent = percentOf(meterStatusNum_);
    // Only the drawn share is held at zero. The value may stay negative: adding 10 to a meter at
    // -20 leaves -10, still empty.
    showPercent(static_cast<float>(std::max(0.0L, percent)), animate);
    return percent <= 0;
}

long double StatusMeter::percentOf(long double value) const {
    // Written as a negation so that a NaN maximum also reads empty.
    if (!(meterMaxNum_ > 0))
        return 0;
    return value / meterMaxNum_ * 100;
}

void StatusMeter::showPercent(float percent, bool animate) {
    meterPercent_ = percent;
    engine::Node* bar = getChildByTag(kBarTag);
    if (!bar)
        return;
    float share = percent * 0.01f;
    float width = bar->getContentSize().width;
    // Moves the centre so that the left end stays put. With a width of 100 and a share of 0.25 the
    // centre goes to -37.5 and half the scaled width is 12.5, so the left end is still at -50.
    engine::Point place(width * 0.5f * share - width * 0.5f, 0);
    // An animation still running would go on pulling the bar toward the old share.
    bar->stopAllActions();
    if (animate) {
        bar->runAction(engine::Spawn::create(engine::ScaleTo::create(kBarAnimationTime, share, 1),
                                             engine::MoveTo::create(kBarAnimationTime, place)));
    } else {
        bar->setScaleX(share);
        bar->setPosition(place);
    }
}

nlohmann::ordered_json StatusMeter::describeState() const {
    return {{"meterVer", static_cast<int>(meterVer_)},
            {"meterMaxNum", meterMaxNum_},
            {"meterStatusNum", meterStatusNum_},
            {"meterPercent", meterPercent_}};
}
