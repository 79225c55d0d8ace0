#include "SettingOtherLayer.h"

#include "GameConfig.h"
#include "GameController.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/ui/MenuItem.h"

namespace {

bool isApple() {
    engine::Platform platform = engine::Device::getPlatform();
    return platform == engine::Platform::IPhone || platform == engine::Platform::IPad;
}

}  // namespace

SettingOtherLayer* SettingOtherLayer::create() {
    auto* layer = new SettingOtherLayer();
    return engine::finishCreate(layer, layer->init());
}

bool SettingOtherLayer::init() {
    if (!SettingPageLayer::init())
        return false;
    engine::MenuHandler press = engine::menuHandler(&SettingOtherLayer::pressBtn);
    addRow(0, kWebTag, "SETTING_OTHER_ZRAPP_WEB", nullptr, press);
    addRow(1, kReviewTag, "SETTING_OTHER_REVIEW", nullptr, press);
    addRow(2, kBugTag, "SETTING_OTHER_BUG", nullptr, press);
    engine::MenuItem* messenger = addRow(3, kLineTag, "SETTING_OTHER_LINE", nullptr, press);
    // The messenger share is for Japanese players, and the Android build has no share scheme.
    bool shown =
        engine::Device::isJapanese() && engine::Device::getPlatform() != engine::Platform::Android;
    if (messenger && !shown) {
        messenger->setEnabled(false);
        messenger->setOpacity(0);
    }
    return true;
}

void SettingOtherLayer::pressBtn(engine::Ref* sender) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item)
        return;
    switch (item->getTag()) {
        case kWebTag:
            reccomendApps();
            break;
        case kReviewTag:
            review();
            break;
        case kBugTag:
            bug();
            break;
        case kLineTag:
            line();
            break;
        default:
            break;
    }
}

void SettingOtherLayer::reccomendApps() {
    engine::log(
        "SettingOtherLayer: the maker's page needs the language code of the server requests");
}

void SettingOtherLayer::review() {
    GameController::sharedInstance()->openUrl(
        GameConfig::instance().getString(isApple() ? "reviewUrlIos" : "reviewUrlAndroid"));
}

void SettingOtherLayer::bug() {
    engine::log(
        "SettingOtherLayer: the support mail needs the URL encoding of the server requests");
}

void SettingOtherLayer::line() {
    if (!isApple())
        return;
    engine::log(
        "SettingOtherLayer: the messenger share needs the URL encoding of the server requests");
}
