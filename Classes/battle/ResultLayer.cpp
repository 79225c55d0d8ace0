/*
 * Stores the reward of a won battle and shows it in a box that grows into view. All the storing
 * and building happens in init while the layer is at scale 0; the caller then calls show, which
 * grows the box and ends in takeTaps, where the button starts to work and a failed save is
 * reported. The OK button replaces the scene with the menu. Because creating the layer stores the
 * clear, it should be created once per victory.
 */
#include "battle/ResultLayer.h"

#include <string>

#include "battle/ClearReward.h"
#include "engine/action/CallFunc.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "kit/GameConfig.h"
#include "kit/PlatformServices.h"
#include "menu/MenuItemImageEx.h"
#include "menu/MenuScene.h"
#include "menu/ScaleLabelBMFont.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

// Used for both steps of the growth, so the button works 0.3 s after show.
constexpr float kGrowStep = 0.15f;
constexpr float kAdHeight = 0.55f;

}  // namespace

ResultLayer* ResultLayer::create(int area, int stage, long long gold) {
    auto* layer = new ResultLayer();
    return engine::finishCreate(layer, layer->init(area, stage, gold));
}

bool ResultLayer::init(int area, int stage, long long gold) {
    if (!engine::Layer::init())
        return false;
    setScale(0);
    // Comes before the pictures, so the clear is stored even if the box cannot be built and init
    // fails. The outcome is kept in stored_ for takeTaps, since an alert raised now would come
    // before the box is seen.
    const ClearReward reward = ClearReward::store(area, stage, gold);
    stored_ = reward.stored;
    area_ = area;
    stage_ = stage;
    // The level counts from 0 in the data and from 1 for the player, so a stored 4 is posted as 5.
    PlatformServices::postScore(reward.level + 1,
                                GameConfig::instance().getString("leaderboardLevelId"));

    const engine::Size window = engine::Director::instance().getWinSize();
    engine::Sprite* box = engine::Sprite::create("Box_ResultBox.png");
    if (!box)
        return false;
    box->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(box, 1, kBoxTag);
    const engine::Size size = box->getContentSize();
    // Places things by fractions of the box: in a box of 300 by 400, at(0.5, 0.9) is (150, 360).
    auto at = [&size](float x, float y) { return engine::Point(size.width * x, size.height * y); };
    auto label = [box](const std::string& text, const char* font, float width, float scale,
                       engine::Point position, int tag) {
        ScaleLabelBMFont::addTo(box, text, font, width, scale, position, tag, false);
    };
    label(LocalizedString("RESULT_TITLE", ""), "LevelUp.fnt", 200, 1.3f, at(0.5f, 0.9f), kTitleTag);
    label(LocalizedString("RESULT_GOLD_TITLE", ""), "LevelUp.fnt", 100, 1, at(0.25f, 0.75f),
          kGoldTitleTag);
    label(std::to_string(reward.gold), "LevelUp.fnt", 150, 1, at(0.7f, 0.75f), kGoldTag);
    label(LocalizedString("RESULT_EXP_TITLE", ""), "LevelUp.fnt", 100, 1, at(0.25f, 0.65f),
          kExpTitleTag);
    label(std::to_string(reward.exp), "LevelUp.fnt", 150, 1, at(0.7f, 0.65f), kExpTag);
    // There is room for one line, so a new stage takes precedence over a new area; with neither
    // the label stays empty.
    const char* unlock = reward.stageUnlocked  ? LocalizedString("RESULT_STAGE_UNLOCK", "")
                         : reward.areaUnlocked ? LocalizedString("RESULT_AREA_UNLOCK", "")
                                               : "";
    label(unlock, "LevelUp.fnt", 200, 1, at(0.5f, 0.35f), kUnlockTag);
    if (reward.levelUp)
        label(LocalizedString("RESULT_LEVEL_UP", ""), "Yelow_Eisu.fnt", 150, 1, at(0.5f, 0.45f),
              kLevelUpTag);

    if (MenuItemImageEx* ok = MenuItemImageEx::create(
            "Box_OkBtn.png", this, engine::menuHandler(&ResultLayer::pressBtn))) {
        const engine::Size item = ok->getContentSize();
        ScaleLabelBMFont::addTo(ok, "OK", "LevelUp.fnt", item.width, 1.5f,
                                engine::Point(item.width * 0.5f, item.height * 0.46f), 0, false);
        ok->setPosition(at(0.5f, 0.15f));
        ok->setKeyShortcut(engine::KeyShortcut::Confirm);
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(0, 0);
        menu->addChild(ok);
        // Off until the box has grown into view: an unseen button takes no taps.
        menu->setEnabled(false);
        box->addChild(menu, 1, kMenuTag);
    }
    // Asked for only when the box has no level-up or unlock line, so an ad does not compete with
    // news for the player.
    if (!reward.levelUp && !reward.stageUnlocked && !reward.areaUnlocked)
        PlatformServices::showInPageAd(size.height * kAdHeight, 0);
    return true;
}

void ResultLayer::show() {
    // Grows past full size to 1.2 and settles at 1.0. The callback is last in the sequence, so
    // taps wait for the final size.
    runAction(engine::Sequence::create(engine::ScaleTo::create(kGrowStep, 1.2f),
                                       engine::ScaleTo::create(kGrowStep, 1.0f),
                                       engine::CallFunc::create(this, &ResultLayer::takeTaps)));
}

void ResultLayer::takeTaps() {
    engine::Node* box = getChildByTag(kBoxTag);
    // init can succeed without the OK picture, and then there is no menu to enable; the cast
    // covers that.
    if (auto* menu = dynamic_cast<engine::Menu*>(box ? box->getChildByTag(kMenuTag) : nullptr))
        menu->setEnabled(true);
    // Over the box at its full size, so that the alert is placed and sized as everywhere.
    if (!stored_)
        GameController::sharedInstance()->showSaveFailedAlert(
            this,
            "the clear of area " + std::to_string(area_) + " stage " + std::to_string(stage_));
}

void ResultLayer::pressBtn(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    engine::Director::instance().replaceScene(MenuScene::scene());
}

void ResultLayer::onExit() {
    // Made on each exit, whether or not init asked for an ad.
    PlatformServices::showInPageAd(0, 1);
    engine::Layer::onExit();
}
