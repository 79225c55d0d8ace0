/*
 * Builds a menu row for a promoted app from a background picture, a line of text and an icon. The
 * installed state is asked for first, because it picks the wording around the number of jewels.
 * The row keeps name, number and state as fields, which describeState reports without asking
 * again.
 */
#include "menu/AppToAppBtn.h"

#include <filesystem>

#include "engine/render/Sprite.h"
#include "menu/MenuItemImageEx.h"
#include "menu/ScaleLabelBMFont.h"
#include "menu/SettingBtn.h"
#include "service/ServerClient.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

constexpr float kLabelWidth = 240;
// Inside the row's face (44 of its 48 points, with rounded ends).
constexpr float kIconMaxHeight = 34;

// Falls back in three cases: no path is known, no file is there, or the file does not load as a
// sprite.
engine::Sprite* iconFor(const std::string& appName) {
    std::string path = ServerClient::appToAppIconPath(appName);
    std::error_code error;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    if (!path.empty() && std::filesystem::exists(path, error))
        if (engine::Sprite* icon = engine::Sprite::create(path))
            return icon;
    return engine::Sprite::create(AppToAppBtn::kFallbackIcon);
}

}  // namespace

AppToAppBtn* AppToAppBtn::create(engine::Ref* target, engine::MenuHandler selector,
                                 const std::string& appName, int presentNum) {
    auto* button = new AppToAppBtn();
    return engine::finishCreate(button,
                                button->initWithTarget(target, selector, appName, presentNum));
}

bool AppToAppBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                 const std::string& appName, int presentNum) {
    const char* picture = SettingBtn::kPicture;
    if (!initWithFiles(picture, picture, picture, makeCallback(target, selector)))
        return false;
    MenuItemImageEx::applyButtonLook(this);
    appName_ = appName;
    presentNum_ = presentNum;
    isInstalled_ = GameController::sharedInstance()->isInsalled(appName);

    // Only known once initWithFiles has set the picture; the label is placed in fractions of it.
    engine::Size size = getContentSize();
    std::string prefix =
        isInstalled_ ? "MENU_RECCOMEND_ZRAPP_DL_OK_PREFIX" : "MENU_RECCOMEND_ZRAPP_DL_PREFIX";
    std::string suffix =
        isInstalled_ ? "MENU_RECCOMEND_ZRAPP_DL_OK_SUFIX" : "MENU_RECCOMEND_ZRAPP_DL_SUFIX";
    // The number stands between two localized parts, so 5 jewels read as prefix, "5", suffix. The
    // setters do not rebuild this text.
    std::string text = LocalizedString(prefix.c_str(), "") + std::to_string(presentNum) +
                       LocalizedString(suffix.c_str(), "");
    if (ScaleLabelBMFont* label = ScaleLabelBMFont::create(text, "LevelUp.fnt", kLabelWidth, 1)) {
        label->setPosition(0.55f * size.width, 0.5f * size.height);
        addChild(label, 1, kLabelTag);
    }
    MenuItemImageEx::addRowIcon(this, iconFor(appName), kIconMaxHeight, kIconTag);
    return true;
}

nlohmann::ordered_json AppToAppBtn::describeState() const {
    return {{"appName", appName_}, {"presentNum", presentNum_}, {"isInstalled", isInstalled_}};
}
