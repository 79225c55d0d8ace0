/*
 * Fills a scrolling list with a button for each unlocked area and, after the last area is cleared,
 * one for the endless mode. All buttons share pressBtn, which tells them apart by tag and type: an
 * area switches the menu to its stages, the endless button starts a battle after a short delay. On
 * entering, the saved tutorial progress decides whether a welcome message, only the arrow or
 * nothing extra appears.
 */
#include "menu/AreaLayer.h"

#include "battle/Arrow.h"
#include "data/GameModel.h"
#include "data/TutorialProgress.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Array.h"
#include "engine/platform/AudioEngine.h"
#include "kit/Alerts.h"
#include "menu/AreaBtn.h"
#include "menu/MenuItemImageEx.h"
#include "menu/MenuScene.h"
#include "menu/ScaleLabelBMFont.h"
#include "shell/LocalizedString.h"
#include "slot/SlotMark.h"

namespace {

constexpr float kBottomMargin = 100;
constexpr float kTopMargin = 70;
constexpr float kBattleDelay = 0.5f;
constexpr int kEndlessSevens = 3;
constexpr float kSevenScale = 0.7f;
constexpr float kEndlessMargin = 10;

}  // namespace

AreaLayer* AreaLayer::create() {
    auto* layer = new AreaLayer();
    return engine::finishCreate(layer, layer->init());
}

bool AreaLayer::init() {
    if (!ScrollViewLayer::init(kBottomMargin, kTopMargin))
        return false;
    engine::Array* areas = GameModel::getAreaDatas();
    size_t unlocked = areas ? areas->count() : 0;
    std::vector<engine::Node*> buttons;
    for (size_t area = 0; area < unlocked; ++area)
        if (AreaBtn* button = AreaBtn::create(this, engine::menuHandler(&AreaLayer::pressBtn),
                                              static_cast<int>(area)))
            buttons.push_back(button);
    // The index counts from 0, so 19 means that the twentieth area has been cleared.
    if (GameModel::getAreaDataClearFlag(kLastArea))
        if (engine::Node* endless = createEndlessBtn())
            buttons.push_back(endless);
    // The first button's height serves for the whole list; an empty list passes 0.
    float height = buttons.empty() ? 0 : buttons.front()->getContentSize().height;
    layOutList(buttons, height);
    return true;
}

engine::Node* AreaLayer::createEndlessBtn() {
    MenuItemImageEx* button =
        MenuItemImageEx::create(ListBtn::kPicture, this, engine::menuHandler(&AreaLayer::pressBtn));
    if (!button)
        return nullptr;
    button->setTag(kEndlessTag);
    engine::Size size = button->getContentSize();
    // Stays at the margin if no seven can be made, and the title then starts at 20.
    float sevensRight = kEndlessMargin;
    for (int k = 0; k < kEndlessSevens; ++k) {
        SlotMark* seven = SlotMark::create(slotMarkSeven, 0);
        if (!seven)
            break;
        seven->setScale(kSevenScale);
        // Steps of half a width make the sevens overlap. For a mark 40 wide the centres are 20, 40
        // and 60; at scale 0.7 the last one ends at 60 + 14 = 74, so the title starts at 84.
        seven->setPosition(20 + k * seven->getContentSize().width / 2, size.height / 2);
        button->addChild(seven, 1);
        sevensRight = seven->getPositionX() + seven->getContentSize().width * kSevenScale / 2;
    }
    // The title fills the room right of the sevens, shrunk to fit rather than under them.
    const float left = sevensRight + kEndlessMargin;
    const float right = size.width - kEndlessMargin;
    if (ScaleLabelBMFont* label = ScaleLabelBMFont::create(LocalizedString("STAGE_ENDLESS", ""),
                                                           "LevelUp.fnt", right - left, 1)) {
        label->setPosition((left + right) / 2, size.height / 2);
        button->addChild(label, 1, kEndlessTitleTag);
    }
    return button;
}

void AreaLayer::onEnter() {
    ScrollViewLayer::onEnter();
    const TutorialProgress progress = TutorialProgress::load();
    if (progress.firstStageCleared)
        return;
    if (progress.welcomeSeen) {
        tutorialFirstStage();
        return;
    }
    // Control stays off while the message is up; tutorialFirstStage, run by its button, turns it
    // on again.
    setControll(false);
    Alerts::show(alertCallback(&AreaLayer::tutorialFirstStage), nullptr, this,
                 LocalizedString("TUTORIAL_FIRST", ""), alertTypeOk);
}

// Reached from the message or, when that was seen before, directly from onEnter. The welcome step
// is stored only here, so leaving while the message is still up brings it back next time.
void AreaLayer::tutorialFirstStage() {
    if (!TutorialProgress::load().welcomeSeen)
        TutorialProgress::markDone(TutorialStep::welcome);
    setControll(true);
    if (MenuScene* menu = MenuScene::running())
        menu->setBtnEnebled(false);
    if (Arrow* arrow = Arrow::create(arrowDirectionUp)) {
        engine::Size page = getContentSize();
        arrow->setPosition(page.width / 2, 0.7f * page.height);
        addChild(arrow, 1, kArrowTag);
    }
}

void AreaLayer::pressBtn(engine::Ref* sender) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    auto* item = dynamic_cast<engine::Node*>(sender);
    MenuScene* menu = MenuScene::running();
    if (!item || !menu)
        return;
    if (item->getTag() == kEndlessTag) {
        // The menu can turn the start down; the list then stays usable.
        if (!menu->gameStart())
            return;
        // Turned off before the delay, so that a second press does not queue another start.
        setControll(false);
        item->runAction(
            engine::Sequence::create(engine::DelayTime::create(kBattleDelay),
                                     engine::CallFuncN::create(this, &AreaLayer::gameStart)));
        return;
    }
    // Area rows are recognised by their class, not by a tag; other senders are ignored.
    if (auto* area = dynamic_cast<AreaBtn*>(item))
        menu->swithLayer(layerStateStage, area->getAreaNum());
}

void AreaLayer::gameStart(engine::Node*) {
    // The marker 777 goes in for both arguments and lies well outside the area indexes, which end
    // at kLastArea.
    MenuScene::startBattle(kEndless, kEndless);
}
