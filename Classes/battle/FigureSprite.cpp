/*
 * Draws and moves a figure whose frames are found by a name built from stem, version, pose and
 * direction. initFigure() stores those parts and shows the standing pose, then either schedules
 * the idle loop or adds the level label. animateStart() and winAction() rebuild frame names from
 * the stored parts, so initFigure() has to come first. The frames must already be in the shared
 * cache, as nothing here loads them.
 */
#include "battle/FigureSprite.h"

#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Array.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "menu/ScaleLabelBMFont.h"

namespace {

constexpr int kStandingPose = 1;
constexpr float kIdleFrameTime = 0.4f;
constexpr float kTurnFrameTime = 0.1f;
constexpr float kLungeTime = 0.15f;
constexpr float kLungeDistance = 10;

// Names without a cached frame are skipped, so the animation can be shorter than the list.
engine::Animation* animationOf(const std::vector<std::string>& names, float delay) {
    engine::Array* frames = engine::Array::create();
    for (const std::string& name : names) {
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::instance().spriteFrameByName(name))
            frames->addObject(frame);
    }
    return engine::Animation::create(frames, delay);
}

}  // namespace

bool FigureSprite::initFigure(const std::string& stem, int version, int direction, bool animate,
                              const std::string& levelText) {
    stem_ = stem;
    version_ = version;
    direction_ = direction;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(
        frameName(stem, version, kStandingPose, direction));
    if (!frame || !initWithSpriteFrame(frame))
        return false;
    if (animate) {
        // One of ten delays from 0 to 0.9 s, so figures made together need not idle in step.
        float delay = static_cast<float>(engine::Random::lrand48() % 10) * 0.1f;
        runAction(
            engine::Sequence::create(engine::DelayTime::create(delay),
                                     engine::CallFunc::create(this, &FigureSprite::animateStart)));
        return true;
    }
    const engine::Size& size = getContentSize();
    if (ScaleLabelBMFont* label =
            ScaleLabelBMFont::create(levelText, "LevelUp.fnt", size.width, 0.6f)) {
        // The negative height puts the label just below the figure's lower edge, centred across
        // its width.
        label->setPosition(size.width * 0.5f, -size.height * 0.1f);
        addChild(label, kLevelLabelZOrder, kLevelLabelTag);
    }
    // A label that could not be made does not fail the figure.
    return true;
}

// For example "Character", version 3, pose 1 and direction 0 give "Character_3_1_0.png".
std::string FigureSprite::frameName(const std::string& stem, int version, int pose, int direction) {
    return stem + "_" + std::to_string(version) + "_" + std::to_string(pose) + "_" +
           std::to_string(direction) + ".png";
}

void FigureSprite::animateStart() {
    std::vector<std::string> names;
    // Pose 1 comes twice so that the loop swings back through the middle; a round takes 4 * 0.4 =
    // 1.6 s. The direction is read once here, so a later change does not alter a loop already
    // running.
    for (int pose : {0, 1, 2, 1})
        names.push_back(frameName(stem_, version_, pose, direction_));
    if (engine::Animation* animation = animationOf(names, kIdleFrameTime))
        runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void FigureSprite::atack() {
    // Upward is the default, kept for every direction but 1 and 2.
    engine::Point toward(0, kLungeDistance);
    if (direction_ == 1)
        toward = engine::Point(-kLungeDistance, 0);
    else if (direction_ == 2)
        toward = engine::Point(kLungeDistance, 0);
    // The way back is the exact opposite, so the figure ends where it began, after 0.3 s.
    runAction(engine::Sequence::create(engine::MoveBy::create(kLungeTime, toward),
                                       engine::MoveBy::create(kLungeTime, toward * -1)));
}

void FigureSprite::winAction() {
    std::vector<std::string> names;
    // The order of the turn, ending on direction 3; four frames take 0.4 s.
    for (int direction : {1, 0, 2, 3})
        names.push_back(frameName(stem_, version_, kStandingPose, direction));
    engine::Animation* turn = animationOf(names, kTurnFrameTime);
    // atack() only starts a lunge and returns at once. The 0.3 s delay matches its two moves of
    // 0.15 s, so the second lunge begins as the first ends instead of overlapping it.
    runAction(engine::Sequence::create(turn ? engine::Animate::create(turn) : nullptr,
                                       engine::CallFunc::create(this, &FigureSprite::atack),
                                       engine::DelayTime::create(0.3f),
                                       engine::CallFunc::create(this, &FigureSprite::atack)));
}

bool FigureSprite::isInside(const engine::Point& point, const engine::Size& size) const {
    // The node's position is taken as the centre, and its scale is left out.
    engine::Rect area(getPositionX() - size.width * 0.5f, getPositionY() - size.height * 0.5f,
                      size.width, size.height);
    return area.containsPoint(point);
}
