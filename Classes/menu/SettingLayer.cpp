#include "SettingLayer.h"

#include "GameController.h"
#include "MenuScene.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/MenuItem.h"

SettingLayer* SettingLayer::create() {
    auto* layer = new SettingLayer();
    return engine::finishCreate(layer, layer->init());
}

bool SettingLayer::init() {
    if (!SettingPageLayer::init())
        return false;
    engine::MenuHandler press = engine::menuHandler(&SettingLayer::pressBtn);
    addRow(0, kTreasureTag, "SETTING_TREASURE", "Icon_Treasure.png", press);
    addRow(1, kSoundTag, "SETTING_SOUND", "Icon_Sound_On.png", press);
    addRow(2, kScoreTag, "SETTING_SCORE", "Icon_Gamecenter.png", press);
    addRow(3, kReccomendTag, "SETTING_RECCOMEND", "Icon_Reccomend.png", press);
    addRow(4, kOtherTag, "SETTING_OTHER", "Icon_Other.png", press);
    return true;
}

void SettingLayer::pressBtn(engine::Ref* sender) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item)
        return;
    switch (item->getTag()) {
        case kTreasureTag:
            addLayer(layerStateTreasure);
            break;
        case kSoundTag:
            addLayer(layerStateSound);
            break;
        case kScoreTag:
            addLayer(layerStateScore);
            break;
        case kReccomendTag:
            GameController::sharedInstance()->showInterstitial(true);
            break;
        case kOtherTag:
            addLayer(layerStateOther);
            break;
        default:
            break;
    }
}

void SettingLayer::addLayer(int state) {
    if (MenuScene* menu = MenuScene::running())
        menu->swithLayer(static_cast<layerState>(state), 0);
}
