/*
 * Lists rows that lead out of the game and turns a press into an address for
 * PlatformServices::openUrl(). The addresses are put together from GameConfig strings and from
 * what the device reports, such as its platform, the app version or the language code. init() tags
 * the rows, and pressBtn() picks the matching method by that tag.
 */
#include "menu/SettingOtherLayer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/ui/MenuItem.h"
#include "kit/GameConfig.h"
#include "kit/PlatformServices.h"
#include "kit/TextUtilities.h"

namespace {

bool isIos() {
    engine::Platform platform = engine::Device::getPlatform();
    return platform == engine::Platform::IPhone || platform == engine::Platform::IPad;
}

bool isDesktop() {
    return engine::Device::getPlatform() == engine::Platform::Linux;
}

// The name the support mail's subject and the review page go by.
const char* platformName() {
    if (isIos())
        return "iOS";
    // Whatever is neither an iOS device nor Linux counts as Android.
    return isDesktop() ? "Linux" : "Android";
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
    // The messenger share is for Japanese players on iOS devices, and only once a share
    // scheme is configured; elsewhere the row could do nothing.
    bool shown = engine::Device::isJapanese() && isIos() &&
                 !GameConfig::instance().getString("messengerShareScheme").empty();
    // The row is made in any case and then hidden; as the last one, at place 3, it leaves no gap.
    // Opacity alone would only make it invisible, so it is disabled as well to keep it from being
    // pressed.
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
    // The language is appended as a whole query, so makerWebUrl must not carry a query of its own.
    PlatformServices::openUrl(GameConfig::instance().getString("makerWebUrl") +
                              "?la=" + TextUtilities::webLanguageCode());
}

void SettingOtherLayer::review() {
    // The keys are reviewUrlIos, reviewUrlLinux and reviewUrlAndroid. The suffix "Ios" differs
    // from the "iOS" of platformName(), so that function cannot supply it.
    PlatformServices::openUrl(
        GameConfig::instance().getString(std::string("reviewUrl") + (isIos()       ? "Ios"
                                                                     : isDesktop() ? "Linux"
                                                                                   : "Android")));
}

void SettingOtherLayer::bug() {
    std::string version = PlatformServices::appVersion();
    std::string subject = std::string(platformName()) + " ver " + version + " Kavosta";
    // The subject contains spaces, as in "Linux ver 1.2" and so on, and has to be encoded before
    // it can stand in the query of a mailto address.
    std::string encoded = TextUtilities::urlEncode(subject);
    engine::logDebug("SettingOtherLayer: version %s, subject %s", version.c_str(), subject.c_str());
    PlatformServices::openUrl("mailto:" + GameConfig::instance().getString("supportMailAddress") +
                              "?subject=" + encoded);
}

void SettingOtherLayer::line() {
    std::string scheme = GameConfig::instance().getString("messengerShareScheme");
    // Repeats the platform and scheme tests of init(), so a direct call opens nothing either; the
    // language is not tested again.
    if (!isIos() || scheme.empty())
        return;
    PlatformServices::openUrl(
        scheme + "msg/text/" +
        TextUtilities::urlEncode(GameConfig::instance().getString("messengerShareText")));
}
