/*
 * Draws the player's status and keeps the heart count-down going. refresh discards all children
 * and rebuilds them from the stored values, adding any pending gift to the jewel and gold figures.
 * A timer then calls updateTimeLbl every second, which recounts the hearts and redraws the icons
 * only when the number differs from heartsShown_. Spending goes through HeartRules; on success
 * consumHeart animates one icon and stops the timer.
 */
#include "menu/PlayerStateBox.h"

#include <cstdio>
#include <string>

#include "battle/Player.h"
#include "battle/StatusMeter.h"
#include "data/GameModel.h"
#include "data/Progression.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "menu/HeartRules.h"
#include "menu/ScaleLabelBMFont.h"
#include "shell/LocalizedString.h"

namespace {

constexpr int kContentZOrder = 1;
// Five positions for five hearts: a larger kMaxHearts would put the extra icons at x 0, a smaller
// one would not compile.
constexpr float kHeartX[HeartRules::kMaxHearts] = {120, 140, 160, 180, 200};
constexpr float kCountDownInterval = 1.0f;
constexpr float kTimeLabelY = 0.15f;

std::string format64(const char* format, int64_t value) {
    char text[64];
    // The format must contain exactly one %lld. The cast is needed because int64_t is plain long
    // on some platforms, which does not match that specifier.
    std::snprintf(text, sizeof text, format, static_cast<long long>(value));
    return text;
}

}  // namespace

PlayerStateBox* PlayerStateBox::create() {
    auto* box = new PlayerStateBox();
    return engine::finishCreate(box, box->init());
}

bool PlayerStateBox::init() {
    if (!initWithFile("Box_PlayerState.png"))
        return false;
    refresh();
    return true;
}

void PlayerStateBox::refresh() {
    removeAllChildren();
    // The heart icons went with the other children, and -1 marks that no count is on display until
    // installHeart sets it.
    heartsShown_ = -1;
    engine::Size size = getContentSize();
    float w = size.width;
    float h = size.height;
    int64_t level = GameModel::getPPValue(PlayerKeys::kLevel);
    if (Player* hero =
            Player::create(static_cast<int>(GameModel::getPPValue(PlayerKeys::kPlayerColor)),
                           playerDirectionFront, true)) {
        hero->setScale(0.85f);
        hero->setPosition(w * 0.13f, h * 0.65f);
        addChild(hero, kContentZOrder, kHeroTag);
    }
    // The stored level counts from 0, so a stored 0 reads "Level 1"; the experience lookup below
    // is given level + 1 as well.
    ScaleLabelBMFont::addTo(this, format64("Level %lld", level + 1).c_str(), "LevelUp_En.fnt", 60,
                            0.9f, {w * 0.13f, h * 0.15f}, kLevelTag, false);
    ScaleLabelBMFont::addTo(this, "EXP", "LevelUp.fnt", 20, 0.7f, {w * 0.29f, h * 0.7f},
                            kExpCaptionTag, false);
    float nextLevelExp = static_cast<float>(Progression::pointNextLevelExp(level + 1));
    if (StatusMeter* exp =
            StatusMeter::create(kMeterVerExp, nextLevelExp,
                                static_cast<float>(GameModel::getPPValue(PlayerKeys::kExp)))) {
        exp->setPosition(w * 0.5f, h * 0.7f);
        addChild(exp, kContentZOrder, kExpMeterTag);
    }
    ScaleLabelBMFont::addTo(this, LocalizedString("HEART_PRE_LBL", ""), "LevelUp.fnt", 20, 0.7f,
                            {w * 0.29f, h * 0.36f}, kHeartCaptionTag, false);
    // Above the box's bottom border, also for Japanese, whose glyphs fill the line.
    ScaleLabelBMFont::addTo(this, "", "LevelUp.fnt", 80, 0.8f, {w * 0.5f, h * kTimeLabelY},
                            kTimeLabelTag, false);

    // The order matters: the recount comes first so that the icons are drawn from a current
    // number, and updateTimeLbl comes after the empty label was added above, since it finds that
    // label by tag.
    heartNumCal();
    installHeart();
    updateTimeLbl();
    // Also brings the count-down back if consumHeart had stopped it.
    schedule(&PlayerStateBox::countDown, kCountDownInterval);

    if (engine::Sprite* jewel = engine::Sprite::create("Icon_Jewel.png")) {
        jewel->setScale(0.55f);
        jewel->setPosition(w * 0.75f, h * 0.72f);
        addChild(jewel, kContentZOrder, kJewelIconTag);
    }
    // The gift is added for display only: 30 stored jewels with a gift of 10 read 40, and the
    // stored balance is untouched.
    ScaleLabelBMFont::addTo(
        this, format64("%lld", GameModel::getPPValue(PlayerKeys::kJewel) + jewelGift_).c_str(),
        "LevelUp_En.fnt", 60, 0.9f, {w * 0.8f, h * 0.7f}, kJewelLabelTag, true);
    if (engine::Sprite* gold = engine::Sprite::create("Icon_Gold.png")) {
        gold->setPosition(w * 0.75f, h * 0.36f);
        addChild(gold, kContentZOrder, kGoldIconTag);
    }
    ScaleLabelBMFont::addTo(
        this, format64("%lld", GameModel::getPPValue(PlayerKeys::kGold) + goldGift_).c_str(),
        "LevelUp_En.fnt", 60, 0.9f, {w * 0.8f, h * 0.35f}, kGoldLabelTag, true);
}

// Replaces the earlier gift instead of adding to it. The values outlast later refreshes, so
// setGift(0, 0) is what returns the box to the plain balances.
void PlayerStateBox::setGift(int64_t gold, int64_t jewels) {
    goldGift_ = gold;
    jewelGift_ = jewels;
    refresh();
}

bool PlayerStateBox::touchChcek(engine::Point point) {
    engine::Point origin = convertToWorldSpace(engine::Point(0, 0));
    float scaleX = 1;
    float scaleY = 1;
    // The box's size on screen needs the scales of all its ancestors, its own included: 0.5 on the
    // box under a parent at 2 gives 1. Rotation is not taken into account.
    for (const engine::Node* node = this; node; node = node->getParent()) {
        scaleX *= node->getScaleX();
        scaleY *= node->getScaleY();
    }
    engine::Size size = getContentSize();
    float width = size.width * scaleX;
    float height = size.height * scaleY;
    // A negative scale mirrors the box, so its origin is the right edge. An origin of 300 with
    // width -200 becomes 100 with width 200; height is treated alike.
    if (width < 0) {
        origin.x += width;
        width = -width;
    }
    if (height < 0) {
        origin.y += height;
        height = -height;
    }
    bool inside = engine::Rect(origin.x, origin.y, width, height).containsPoint(point);
    if (inside)
        playerJump();
    return inside;
}

void PlayerStateBox::playerJump() {
    if (engine::Node* hero = getChildByTag(kHeroTag))
        hero->runAction(
            engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Point(0, 5)),
                                     engine::MoveBy::create(0.1f, engine::Point(0, -5))));
}

void PlayerStateBox::heartNumCal() {
    HeartRules::recount();
}

void PlayerStateBox::installHeart() {
    // Several icons share each tag, hence the loop that removes them until none is found.
    for (int tag : {kFullHeartTag, kEmptyHeartTag})
        while (getChildByTag(tag))
            removeChildByTag(tag);
    int hearts = static_cast<int>(GameModel::getPPValue(PlayerKeys::kHeart));
    float y = getContentSize().height * 0.36f;
    // Two rows are laid on the same spots. With 3 hearts the first pass adds five empty icons, the
    // second three full ones and two more empty ones. The empty icon beneath a full one shows once
    // consumHeart fades the full one out.
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < HeartRules::kMaxHearts; ++i) {
            bool full = layer == 1 && i < hearts;
            engine::Sprite* icon =
                engine::Sprite::create(full ? "Icon_Heart_1.png" : "Icon_Heart_0.png");
            if (!icon)
                continue;
            icon->setPosition(kHeartX[i], y);
            addChild(icon, kContentZOrder, full ? kFullHeartTag : kEmptyHeartTag);
        }
    }
    heartsShown_ = hearts;
}

void PlayerStateBox::updateTimeLbl() {
    int hearts = HeartRules::recount();
    if (hearts != heartsShown_)
        installHeart();
    // The remaining time is split into minutes and seconds without padding: 125 seconds gives 2
    // and 5. It goes unused when the hearts are full.
    int64_t left = HeartRules::secondsToNextHeart();
    char text[128];
    if (hearts >= HeartRules::kMaxHearts)
        std::snprintf(text, sizeof text, "%s", LocalizedString("HEART_FULL", ""));
    else
        std::snprintf(text, sizeof text, "(%s%d%s%d%s)", LocalizedString("HEART_RECOVER", ""),
                      static_cast<int>(left / 60), LocalizedString("HEART_MIN", ""),
                      static_cast<int>(left % 60), LocalizedString("HEART_SEC", ""));
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(kTimeLabelTag)))
        label->setString(text);
}

void PlayerStateBox::countDown(float) {
    updateTimeLbl();
}

bool PlayerStateBox::consumHeart() {
    if (!HeartRules::spend())
        return false;
    const auto& children = getChildren();
    // installHeart adds the icons from left to right, so walking backwards meets the rightmost
    // full heart first: with 3 hearts, the one at x 160.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->getTag() != kFullHeartTag || !dynamic_cast<engine::Sprite*>(*it))
            continue;
        (*it)->runAction(engine::Spawn::create(engine::MoveBy::create(0.4f, engine::Point(0, 10)),
                                               engine::FadeOut::create(0.4f)));
        break;
    }
    // A further tick would notice the lower count and have installHeart remove the icon while it
    // is still floating away.
    unschedule(&PlayerStateBox::countDown);
    return true;
}

// Jewels and gold are reported as stored, without the gift, so the figures shown in the box are
// the sums of the two.
nlohmann::ordered_json PlayerStateBox::describeState() const {
    return {{"heart", GameModel::getPPValue(PlayerKeys::kHeart)},
            {"recoverTime", GameModel::getPPValue(PlayerKeys::kRecoverTime)},
            {"level", GameModel::getPPValue(PlayerKeys::kLevel)},
            {"jewel", GameModel::getPPValue(PlayerKeys::kJewel)},
            {"gold", GameModel::getPPValue(PlayerKeys::kGold)},
            {"goldGift", goldGift_},
            {"jewelGift", jewelGift_}};
}
