/*
 * Builds the button for one slot mark and raises that mark's stored level. No level is kept in the
 * button: getLevel reads the player's value each time, getPrice works from it, and labelRefresh
 * writes both into labels it finds by tag. levelUp stores the payment and the new level, then
 * refreshes the labels. The caller supplies the payment, which is not compared with getPrice here.
 */
#include "menu/SlotLevelUpBtn.h"

#include <algorithm>

#include <cstdio>

#include "data/GameModel.h"
#include "data/Progression.h"
#include "engine/render/Sprite.h"
#include "menu/MenuItemImageEx.h"
#include "menu/ScaleLabelBMFont.h"
#include "slot/SlotMark.h"

namespace {

constexpr const char* kPicture = "Box_MessageBtn.png";

}  // namespace

SlotLevelUpBtn* SlotLevelUpBtn::create(engine::Ref* target, engine::MenuHandler selector,
                                       slotMarks kind) {
    auto* button = new SlotLevelUpBtn();
    return engine::finishCreate(button, button->initWithTarget(target, selector, kind));
}

bool SlotLevelUpBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                    slotMarks kind) {
    if (!initWithFiles(kPicture, kPicture, kPicture, makeCallback(target, selector)))
        return false;
    MenuItemImageEx::applyButtonLook(this);
    // Must be set before labelRefresh below, which picks the level key and the price by this mark.
    slotMarkNum_ = kind;
    engine::Size size = getContentSize();
    float w = size.width;
    float h = size.height;
    if (SlotMark* mark = SlotMark::create(kind, 0)) {
        mark->setPosition(0.1f * w, 0.5f * h);
        addChild(mark, 1, kMarkTag);
    }
    ScaleLabelBMFont::addTo(this, "Level", "LevelUp.fnt", 100, 1, {0.22f * w, 0.7f * h},
                            kLevelCaptionTag, true);
    // Created empty, like the price label below; labelRefresh fills both by tag at the end.
    ScaleLabelBMFont::addTo(this, "", "LevelUp.fnt", 100, 1, {0.45f * w, 0.7f * h}, kLevelTag,
                            true);
    if (engine::Sprite* gold = engine::Sprite::create("Icon_Gold.png")) {
        gold->setPosition(0.33f * w, 0.27f * h);
        addChild(gold, 1, kGoldIconTag);
    }
    ScaleLabelBMFont::addTo(this, "", "LevelUp.fnt", 100, 1, {0.45f * w, 0.25f * h}, kPriceTag,
                            true);
    labelRefresh();
    return true;
}

const PlayerKey* SlotLevelUpBtn::levelKey(slotMarks kind) {
    int index = static_cast<int>(kind);
    return index >= 0 && index < kLevelledMarks ? &PlayerKeys::kSymbolLevels[index] : nullptr;
}

// Clamped while still 64 bits wide, so a stored 3000000000 reads as 2147483645 instead of wrapping
// when it is narrowed to int.
int SlotLevelUpBtn::getLevel() const {
    const PlayerKey* key = levelKey(slotMarkNum_);
    return key ? static_cast<int>(std::clamp<int64_t>(GameModel::getPPValue(*key), 0, kTopLevel))
               : 0;
}

int64_t SlotLevelUpBtn::getPrice() const {
    const PlayerKey* key = levelKey(slotMarkNum_);
    if (!key)
        return 0;
    // The price belongs to the level being bought: a stored level of 0 asks for the price of 1.
    int64_t next = int64_t{getLevel()} + 1;
    switch (slotMarkNum_) {
        case slotMarkWeakAtack:
            return Progression::goldWeakAtack(next);
        case slotMarkNormalAtack:
            return Progression::goldNormalAtack(next);
        case slotMarkStrongAtack:
            return Progression::goldStrongAtack(next);
        case slotMarkHpCure:
            return Progression::goldHpCure(next);
        case slotMarkGetGold:
            return Progression::goldGetGold(next);
        case slotMarkSeven:
            break;
    }
    return 0;
}

void SlotLevelUpBtn::labelRefresh() {
    char text[64];
    int level = getLevel();
    // Stored levels count from 0 and shown ones from 1, so a stored 0 reads "1 -> 2". At kTopLevel
    // the second figure is 2147483647, the largest an int holds.
    std::snprintf(text, sizeof text, "%d -> %d", level + 1, level + 2);
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(kLevelTag)))
        label->setString(text);
    std::snprintf(text, sizeof text, "%lld G", static_cast<long long>(getPrice()));
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(kPriceTag)))
        label->setString(text);
}

bool SlotLevelUpBtn::levelUp(const GameModel::PPChanges& payment,
                             std::optional<TutorialStep> step) {
    const PlayerKey* key = levelKey(slotMarkNum_);
    if (!key)
        return false;
    // Checked before anything is stored, so at the top level no payment is taken either.
    if (getLevel() >= kTopLevel)
        return false;
    // Payment and level go into a single addPPValues call, the level as a change of +1 rather than
    // a new total. When that call fails the labels keep their old text.
    GameModel::PPChanges changes = payment;
    changes.push_back({*key, 1});
    if (!GameModel::addPPValues(changes, step))
        return false;
    labelRefresh();
    return true;
}

nlohmann::ordered_json SlotLevelUpBtn::describeState() const {
    return {{"slotMarkNum", static_cast<int>(slotMarkNum_)},
            {"level", getLevel()},
            {"price", getPrice()}};
}
