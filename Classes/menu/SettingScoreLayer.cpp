/*
 * Shows two rows and opens the leaderboard behind the pressed one. init() tags the rows, and
 * pressBtn() turns the tag into a GameConfig key whose value goes to
 * PlatformServices::showScore().
 */
#include "menu/SettingScoreLayer.h"

#include "engine/platform/AudioEngine.h"
#include "engine/ui/MenuItem.h"
#include "kit/GameConfig.h"
#include "kit/PlatformServices.h"

SettingScoreLayer* SettingScoreLayer::create() {
    auto* layer = new SettingScoreLayer();
    return engine::finishCreate(layer, layer->init());
}

bool SettingScoreLayer::init() {
    if (!SettingPageLayer::init())
        return false;
    engine::MenuHandler press = engine::menuHandler(&SettingScoreLayer::pressBtn);
    addRow(0, kLevelTag, "SETTING_SCORE_LEVEL", "Icon_Gamecenter.png", press);
    addRow(1, kEndlessTag, "SETTING_SCORE_ENDLESS", "Icon_Gamecenter.png", press);
    return true;
}

void SettingScoreLayer::pressBtn(engine::Ref* sender) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    // A null sender, or one that is no MenuItem, has no tag to read: the sound has played by then,
    // but no leaderboard opens.
    if (!item)
        return;
    if (item->getTag() == kLevelTag)
        PlatformServices::showScore(GameConfig::instance().getString("leaderboardLevelId"));
    else if (item->getTag() == kEndlessTag)
        PlatformServices::showScore(GameConfig::instance().getString("leaderboardEndlessId"));
}
