/*
 * Builds the top settings list and sends a pressed row either to another page of the running menu
 * or to the platform's interstitial. init() gives the rows their tags, and pressBtn() reads the
 * tag back from the pressed item, so one handler serves the whole list.
 */
#include "menu/SettingLayer.h"

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/ui/MenuItem.h"
#include "kit/PlatformServices.h"
#include "menu/MenuScene.h"

SettingLayer* SettingLayer::create() {
    auto* layer = new SettingLayer();
    return engine::finishCreate(layer, layer->init());
}

bool SettingLayer::init() {
    if (!SettingPageLayer::init())
        return false;
    engine::MenuHandler press = engine::menuHandler(&SettingLayer::pressBtn);
    // Counts only the rows really added: when the apps row is left out on Linux, the last row
    // takes place 3 instead of 4 and no gap shows.
    int row = 0;
    addRow(row++, kTreasureTag, "SETTING_TREASURE", "Icon_Treasure.png", press);
    addRow(row++, kSoundTag, "SETTING_SOUND", "Icon_Sound_On.png", press);
    addRow(row++, kScoreTag, "SETTING_SCORE", "Icon_Gamecenter.png", press);
    // The recommended apps are the phone ad network's list; a desktop has none to show.
    if (engine::Device::getPlatform() != engine::Platform::Linux)
        addRow(row++, kReccomendTag, "SETTING_RECCOMEND", "Icon_Reccomend.png", press);
    addRow(row++, kOtherTag, "SETTING_OTHER", "Icon_Other.png", press);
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
            PlatformServices::showInterstitial(true);
            break;
        case kOtherTag:
            addLayer(layerStateOther);
            break;
        default:
            break;
    }
}

void SettingLayer::addLayer(int state) {
    // `state` travels as a plain int and is cast back here, so callers must pass a layerState
    // value. Without a running menu the press has no effect but its sound.
    if (MenuScene* menu = MenuScene::running())
        menu->swithLayer(static_cast<layerState>(state), 0);
}
