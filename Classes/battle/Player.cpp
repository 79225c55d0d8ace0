/*
 * Puts the hero on screen and plays its short reactions to taps, blows and healing. init settles
 * on a colour that has artwork and leaves the figure itself to initFigure. The reactions are
 * actions and child nodes laid over the figure; they change no hit points, so the caller does that
 * separately.
 */
#include "battle/Player.h"

#include <string>

#include "data/GameModel.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/SpriteFrameCache.h"

namespace {
constexpr float kSparkleScale = 0.5f;
// Out of 255, so the hero shows faintly through the sparkle.
constexpr uint8_t kSparkleOpacity = 200;
}  // namespace

Player* Player::create(int version, playerDirection direction, bool animate) {
    auto* player = new Player();
    return engine::finishCreate(player, player->init(version, direction, animate));
}

bool Player::init(int version, playerDirection direction, bool animate) {
    tapCount_ = 0;
    // The first frame stands for the whole colour. Colour 0 is the fallback and is not looked up.
    if (version != 0 && !engine::SpriteFrameCache::instance().spriteFrameByName(
                            frameName("Player", version, 1, direction))) {
        engine::log("Player: no artwork for colour %d, colour 0 instead", version);
        version = 0;
    }
    // The stored level counts from 0, so a stored 0 reads "Lv.1". The animated figure gets no
    // level text.
    std::string level =
        animate ? "" : "Lv." + std::to_string(GameModel::getPPValue(PlayerKeys::kLevel) + 1);
    return initFigure("Player", version, direction, animate, level);
}

bool Player::checkTouched(const engine::Point& point) {
    const engine::Size& size = getContentSize();
    // The content size ignores scaling: 100 by 120 at scale 0.5 is tested as 50 by 60.
    return isInside(point, engine::Size(size.width * getScaleX(), size.height * getScaleY()));
}

void Player::jump() {
    // The two moves cancel out, so the hero lands where it started.
    runAction(engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Point(0, 5)),
                                       engine::MoveBy::create(0.1f, engine::Point(0, -5))));
}

void Player::recieveAtack(int amount) {
    engine::AudioEngine::instance().playEffect("System_Damage.wav");
    runAction(engine::Sequence::create(engine::DelayTime::create(0.15f),
                                       engine::MoveBy::create(0.05f, engine::Point(0, -5)),
                                       engine::MoveBy::create(0.05f, engine::Point(0, 5))));
    engine::LabelBMFont* label = engine::LabelBMFont::create(std::to_string(amount), "LevelUp.fnt");
    if (!label)
        return;
    const engine::Size& size = getContentSize();
    label->setPosition(size.width * 0.5f, size.height * 0.8f);
    label->setScale(1.3f);
    // Unseen for 0.45 s, until a fade of length 0 shows the number at once. It hops up and down 10
    // and removes itself after 0.8 s in all, so blows in quick succession each keep their own
    // number.
    label->setOpacity(0);
    addChild(label, kHitLabelZOrder, kHitLabelTag);
    label->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.45f), engine::FadeIn::create(0),
        engine::MoveBy::create(0.15f, engine::Point(0, 10)),
        engine::MoveBy::create(0.2f, engine::Point(0, -10)), engine::RemoveSelf::create()));
}

void Player::recoverHP(engine::Node* sparkle, const std::function<void(engine::Point)>& start) {
    if (!sparkle) {
        engine::log("Player: no healing sparkle to show");
        return;
    }
    sparkle->setScale(kSparkleScale);
    sparkle->setOpacity(kSparkleOpacity);
    addChild(sparkle, kSparkleZOrder, kSparkleTag);
    const engine::Size& size = getContentSize();
    // Called only once the sparkle is a child, with the centre in the hero's own coordinates: (40,
    // 50) for a figure of 80 by 100.
    if (start)
        start(engine::Point(size.width * 0.5f, size.height * 0.5f));
}

nlohmann::ordered_json Player::describeState() const {
    return {{"version", version_}, {"diraction", direction_}, {"tapCount", tapCount_}};
}
