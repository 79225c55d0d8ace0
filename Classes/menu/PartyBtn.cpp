#include "menu/PartyBtn.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/Character.h"
#include "data/GameModel.h"
#include "data/PartyData.h"
#include "data/Progression.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "menu/MenuItemImageEx.h"
#include "menu/ScaleLabelBMFont.h"
#include "shell/LocalizedString.h"

namespace {

constexpr const char* kPicture = "Box_PartyBtn.png";
constexpr float kLabelScale = 0.9f;
// The lighter name panel drawn into the picture starts this far in, as a fraction of its width.
constexpr float kNamePanelLeft = 7.0f / 300.0f;
// Room kept between a text and the edge of its panel or the next column.
constexpr float kLabelMargin = 2.0f;
// The left column's captions end where the values (and the jewel icon) begin.
constexpr float kCaptionColumn = 0.22f;
constexpr float kValueColumn = 0.45f;
constexpr float kIconGap = 4.0f;

std::string levelText(int level) {
    char text[64];
    std::snprintf(text, sizeof text, "%d -> %d", level + 1, level + 2);
    return text;
}

std::string percentText(int level) {
    char text[64];
    std::snprintf(text, sizeof text, "%d\uff05 -> %d\uff05", Progression::abilityPercent(level),
                  Progression::abilityPercent(level + 1));
    return text;
}

const char* text(engine::String* string) {
    return string ? string->getCString() : "";
}

}  // namespace

PartyBtn* PartyBtn::create(engine::Ref* target, engine::MenuHandler selector, int abilityType) {
    auto* button = new PartyBtn();
    return engine::finishCreate(button, button->initWithTarget(target, selector, abilityType));
}

bool PartyBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector, int abilityType) {
    if (!initWithFiles(kPicture, kPicture, kPicture, makeCallback(target, selector)))
        return false;
    MenuItemImageEx::applyButtonLook(this);
    PartyData* row = GameModel::getPartyData(abilityType);
    abilityType_ = abilityType;
    // A stored level beyond the top (an edited file) reads as the top, which does not rise.
    level_ = std::clamp(row ? row->getLevel() : 0, 0, kTopLevel);
    price_ = Progression::abilityPrice(level_ + 1);

    engine::Size size = getContentSize();
    float w = size.width;
    float h = size.height;
    bool japanese = engine::Device::isJapanese();
    float figureWidth = 0;
    if (Character* figure =
            Character::create(static_cast<charaVersion>(abilityType), charaDirectionFront, true)) {
        figure->setScale(0.8f);
        figureWidth = figure->getContentSize().width;
        figure->setPosition(0.6f * figureWidth, 0.4f * h);
        addChild(figure, 1, kFigureTag);
    }
    // The name is centred over the figure, left of the panel's middle: the room on its left
    // decides how wide it may be.
    const char* name = row ? text(japanese ? row->getJaName() : row->getName()) : "";
    float nameCentre = 0.6f * figureWidth;
    float nameWidth = std::min(figureWidth, 2 * (nameCentre - kNamePanelLeft * w - kLabelMargin));
    if (ScaleLabelBMFont* label =
            ScaleLabelBMFont::create(name, "LevelUp.fnt", nameWidth, kLabelScale)) {
        label->setPosition(nameCentre, 0.8f * h);
        addChild(label, 1, kNameTag);
    }
    auto addLeft = [this](const std::string& label, float width, engine::Point position, int tag) {
        ScaleLabelBMFont::addTo(this, label, "LevelUp.fnt", width, kLabelScale, position, tag,
                                true);
    };
    float captionWidth = (kValueColumn - kCaptionColumn) * w - kLabelMargin;
    addLeft("Level", std::min(120.0f, captionWidth), {kCaptionColumn * w, 0.78f * h},
            kLevelCaptionTag);
    addLeft(levelText(level_), 120, {kValueColumn * w, 0.78f * h}, kLevelTag);
    const char* ability =
        row ? text(japanese ? row->getAbilityJaName() : row->getAbilityName()) : "";
    addLeft(ability, std::min(60.0f, captionWidth), {kCaptionColumn * w, 0.5f * h}, kAbilityTag);
    addLeft(percentText(level_), 150, {kValueColumn * w, 0.5f * h}, kPercentTag);
    addLeft(LocalizedString("JEWEL", ""), std::min(120.0f, captionWidth),
            {kCaptionColumn * w, 0.23f * h}, kJewelCaptionTag);
    float iconWidth = 0;
    if (engine::Sprite* jewel = engine::Sprite::create("Icon_Jewel.png")) {
        jewel->setScale(0.5f);
        iconWidth = jewel->getContentSize().width;
        // A few points right of the value column, so a caption that fills its column (the
        // Japanese "ジュエル") keeps a gap before the icon.
        jewel->setPosition(kValueColumn * w + kIconGap + 0.25f * iconWidth, 0.23f * h);
        addChild(jewel, 1, kJewelIconTag);
    }
    addLeft(std::to_string(price_), 120,
            {kValueColumn * w + kIconGap + 0.7f * iconWidth, 0.23f * h}, kPriceTag);
    return true;
}

void PartyBtn::setLabel(int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(tag)))
        label->setString(text);
}

bool PartyBtn::levelUp(const GameModel::PPChanges& payment, std::optional<TutorialStep> step) {
    if (level_ >= kTopLevel || !GameModel::setPartyLevel(abilityType_, level_ + 1, payment, step))
        return false;
    ++level_;
    price_ = Progression::abilityPrice(level_ + 1);
    labelRefresh();
    return true;
}

void PartyBtn::labelRefresh() {
    setLabel(kLevelTag, levelText(level_));
    setLabel(kPercentTag, percentText(level_));
    setLabel(kPriceTag, std::to_string(price_));
}

nlohmann::ordered_json PartyBtn::describeState() const {
    return {{"abilityType", abilityType_}, {"level", level_}, {"price", price_}};
}
