/*
 * Keeps a monster's picture, meter and target mark as tagged children of a plain node, which later
 * calls look up by tag. A hit takes two calls: receiveDamagePre() dims and shakes the picture,
 * then receiveDamage() restores it and applies the damage_ that was set in between or before. The
 * meter's answer, not hitPoint_, decides on death, after which the node blinks and removes itself.
 */
#include "battle/Enemy.h"

#include <algorithm>
#include <climits>
#include <string>

#include "battle/StatusMeter.h"
#include "data/EnemyData.h"
#include "engine/action/Blink.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace {
constexpr float kShakeStep = 0.1f;
constexpr float kShakeDistance = 6;
constexpr float kDamageLabelScale = 1.2f;
}  // namespace

Enemy* Enemy::create(EnemyData* data) {
    auto* enemy = new Enemy();
    return engine::finishCreate(enemy, enemy->init(data));
}

std::string Enemy::sheetOfArea(int area) {
    return "Enemy_" + std::to_string(area + 1) + ".plist";
}

bool Enemy::init(EnemyData* data) {
    if (!engine::Node::init())
        return false;
    if (!data) {
        engine::log("Enemy: no enemy record");
        return false;
    }
    hitPoint_ = data->getHp();
    atackPoint_ = data->getAtack();
    damage_ = 0;
    isTarget_ = false;
    isDead_ = false;
    isAtack_ = false;
    // Area and type count from zero in the record but from one in the artwork: area 0, type 2
    // gives "Enemy_1_3.png".
    std::string frameName = "Enemy_" + std::to_string(data->getArea() + 1) + "_" +
                            std::to_string(data->getType() + 1) + ".png";
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // The sheet has to be in the cache before the frame is looked up by name.
    frames.addSpriteFramesWithFile(sheetOfArea(data->getArea()));
    engine::SpriteFrame* frame = frames.spriteFrameByName(frameName);
    if (!frame) {
        engine::log("Enemy: no frame %s for type %d of area %d", frameName.c_str(), data->getType(),
                    data->getArea());
        return false;
    }
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(frame);
    // Maximum and current value are both the hit points, so the meter starts full.
    StatusMeter* meter = StatusMeter::create(kMeterVerEnemy, static_cast<float>(hitPoint_),
                                             static_cast<float>(hitPoint_));
    if (!picture || !meter)
        return false;
    // The node takes over the picture's size, because the meter's position below and
    // checkTouched() are worked out from it.
    setContentSize(picture->getContentSize());
    picture->setPosition(0, 0);
    addChild(picture, kChildZOrder, kPictureTag);
    meter->setPosition(0, getContentSize().height * 0.6f);
    addChild(meter, kChildZOrder, kMeterTag);
    return true;
}

// The cast is unchecked, so kMeterTag must stay reserved for the StatusMeter child.
StatusMeter* Enemy::getMeter() const {
    return static_cast<StatusMeter*>(getChildByTag(kMeterTag));
}

void Enemy::receiveDamagePre() {
    engine::Node* picture = getChildByTag(kPictureTag);
    if (!picture)
        return;
    picture->setOpacity(kHitOpacity);
    engine::Point right(kShakeDistance, 0);
    engine::Point left(-kShakeDistance, 0);
    // Right and left cancel out, so after 4 * 0.1 s the picture is back in place; it stays dimmed
    // until receiveDamage().
    picture->runAction(engine::Sequence::create(
        engine::MoveBy::create(kShakeStep, right), engine::MoveBy::create(kShakeStep, left),
        engine::MoveBy::create(kShakeStep, right), engine::MoveBy::create(kShakeStep, left)));
}

void Enemy::receiveDamage() {
    engine::Node* picture = getChildByTag(kPictureTag);
    if (picture)
        picture->setOpacity(255);
    if (damage_ == 0)
        return;
    // Only the mark goes here; isTarget_ keeps its value unless the blow kills.
    removeChildByTag(kTargetMarkTag);
    // Must come before damage_ is cleared, since the label prints it.
    showDamage();
    // The subtraction runs in long long and is held at INT_MIN, so a huge blow cannot wrap when
    // narrowed to int. The result may be negative: 30 less 50 stores -20.
    hitPoint_ = static_cast<int>(std::max<long long>(hitPoint_ - damage_, INT_MIN));
    StatusMeter* meter = getMeter();
    if (meter && meter->addPoint(-static_cast<float>(damage_), false))
        die();
    // Cleared so that another call does not apply the same blow twice.
    damage_ = 0;
}

void Enemy::showDamage() {
    engine::LabelBMFont* label =
        engine::LabelBMFont::create(std::to_string(damage_), "LevelUp.fnt");
    if (!label)
        return;
    label->setPosition(0, -10);
    // Dividing by the enemy's own scale keeps the number at one size on screen: at scale 2 the
    // label gets 0.6, which shows as 1.2.
    label->setScale(kDamageLabelScale / getScale());
    addChild(label, kChildZOrder, kDamageLabelTag);
    label->runAction(engine::Sequence::create(engine::MoveBy::create(0.15f, engine::Point(0, 10)),
                                              engine::MoveBy::create(0.2f, engine::Point(0, -10)),
                                              engine::RemoveSelf::create()));
}

void Enemy::die() {
    isDead_ = true;
    isTarget_ = false;
    // The 0.35 s delay equals the damage label's hop of 0.15 + 0.2 s, so the number is gone before
    // the blinking starts.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.35f),
                                       engine::Blink::create(0.4f, 2),
                                       engine::RemoveSelf::create()));
}

void Enemy::atack() {
    // Stays true after the move has ended; setIsAtack() is the way to reset it.
    isAtack_ = true;
    runAction(engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Point(0, -10)),
                                       engine::MoveBy::create(0.1f, engine::Point(0, 10))));
}

void Enemy::targeted() {
    // Set before the checks, so the enemy counts as targeted even if the mark is already there or
    // its picture fails to load.
    isTarget_ = true;
    if (getChildByTag(kTargetMarkTag))
        return;
    engine::Sprite* mark = engine::Sprite::create("Icon_Target.png");
    if (!mark)
        return;
    addChild(mark, kChildZOrder, kTargetMarkTag);
    mark->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.8f, 360)));
}

void Enemy::untargeted() {
    isTarget_ = false;
    removeChildByTag(kTargetMarkTag);
}

bool Enemy::checkTouched(const engine::Point& point) {
    // The content size leaves the scale out, so it is applied here: 100 wide at scale 0.5 and x =
    // 200 covers 175 to 225.
    float width = getContentSize().width * getScaleX();
    float height = getContentSize().height * getScaleY();
    engine::Rect area(getPositionX() - width * 0.5f, getPositionY() - height * 0.5f, width, height);
    return area.containsPoint(point);
}

nlohmann::ordered_json Enemy::describeState() const {
    return {{"hitPoint", hitPoint_}, {"atackPoint", atackPoint_}, {"damage", damage_},
            {"isTarget", isTarget_}, {"isDead", isDead_},         {"isAtack", isAtack_}};
}
