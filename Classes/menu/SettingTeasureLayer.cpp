/*
 * Builds the scrolling list of rewards and takes the player through claiming one. installBtn()
 * drops the old list and makes the rows anew from GameModel. A claim removes the list, turns the
 * tabs off and either asks the server or, for an app, pays on the spot; it ends in an alert whose
 * callback is installBtn(), which brings rows and tabs back. pressPresentId_ carries the id of a
 * claimed present from the press to presentGet().
 */
#include "menu/SettingTeasureLayer.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "data/AppToApp.h"
#include "data/GameModel.h"
#include "data/Present.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "kit/Alerts.h"
#include "kit/GameConfig.h"
#include "kit/PlatformServices.h"
#include "kit/TextUtilities.h"
#include "menu/AppToAppBtn.h"
#include "menu/InputLayer.h"
#include "menu/MenuEx.h"
#include "menu/MenuScene.h"
#include "menu/PresentGetBtn.h"
#include "menu/ScrollViewEx.h"
#include "menu/SettingBtn.h"
#include "service/ServerClient.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

std::string text(const char* key) {
    return LocalizedString(key, "");
}

std::string storedUserId() {
    return engine::SettingsStore::instance().getStringForKey("user_id");
}

// Before the server has given one (offline), a placeholder in the ID's shape.
std::string shownUserId() {
    const std::string id = storedUserId();
    return id.empty() ? "--------" : id;
}

void playEffect(const char* file) {
    engine::AudioEngine::instance().playEffect(file);
}

}  // namespace

SettingTeasureLayer* SettingTeasureLayer::create() {
    auto* layer = new SettingTeasureLayer();
    return engine::finishCreate(layer, layer->init());
}

bool SettingTeasureLayer::init() {
    if (!engine::Layer::init())
        return false;
    installBtn();
    return true;
}

SettingTeasureLayer* SettingTeasureLayer::running() {
    MenuScene* menu = MenuScene::running();
    return menu ? dynamic_cast<SettingTeasureLayer*>(menu->getModalLayer()) : nullptr;
}

void SettingTeasureLayer::installBtn() {
    // Done before anything below can return early, so the tabs work even if no list could be made.
    setControll(true);
    // Without this a rebuild would leave two lists under the same tag.
    removeList();
    engine::Array* apps = GameModel::getAppToApps();
    engine::Array* presents = GameModel::getPresents();
    int64_t pushPresent = GameModel::getPPValue(PlayerKeys::kPushPresent);
    // Not added to the page: it only lends its height, which then counts for all rows, whatever
    // their class. Without the picture the height is 0.
    engine::Sprite* probe = engine::Sprite::create(SettingBtn::kPicture);
    float rowHeight = probe ? probe->getContentSize().height : 0;
    // The 2 stands for the two invitation rows: a push present, 3 apps and 2 presents make 1 + 3 +
    // 2 + 2 = 8. It is an upper bound, since the input row may be left out and entries without a
    // button are skipped; the list then ends in blank space.
    size_t rows = (pushPresent != 0 ? 1 : 0) + apps->count() + presents->count() + 2;
    float contentHeight = rowHeight * static_cast<float>(rows);

    engine::Size window = engine::Director::instance().getWinSize();
    float viewHeight = window.height - kBottomMargin - kTopMargin;
    ScrollViewEx* view = ScrollViewEx::create();
    if (!view)
        return;
    view->setAnchorPoint(engine::Point(0, 0));
    view->setPosition(0, kBottomMargin);
    view->setViewSize(engine::Size(window.width, viewHeight));
    view->setContentSize(engine::Size(window.width, contentHeight));
    view->setDirection(engine::ScrollViewDirection::Vertical);
    // Starts the list at its top: a view 600 high over a content of 800 gets the offset -200,
    // which brings the content's upper edge to the view's. A content shorter than the view gets a
    // positive offset and hangs from the top as well.
    view->setContentOffset(engine::Point(0, viewHeight - contentHeight));
    addChild(view, kScrollViewZOrder, kScrollViewTag);
    MenuEx* menu = MenuEx::create();
    menu->setPosition(0, 0);
    // The same rectangle the scroll view covers, so the two must be changed together.
    menu->setViewRect(engine::Rect(0, kBottomMargin, window.width, viewHeight));
    view->addChild(menu, 1, kListMenuTag);
    view->setMenu(menu);

    std::vector<engine::MenuItem*> items;
    if (pushPresent != 0) {
        std::string label = text("TREASURE_PUSH_PRESENT_PRE") + std::to_string(pushPresent) +
                            text("TREASURE_PUSH_PRESENT_SU");
        if (PresentGetBtn* button = PresentGetBtn::create(
                this, engine::menuHandler(&SettingTeasureLayer::pressPushPresentBtn), label)) {
            button->setPresentNum(static_cast<int>(pushPresent));
            items.push_back(button);
        }
    }
    for (engine::Ref* object : *apps) {
        auto* app = dynamic_cast<AppToApp*>(object);
        if (!app)
            continue;
        if (AppToAppBtn* button = AppToAppBtn::create(
                this, engine::menuHandler(&SettingTeasureLayer::pressAppToAppBtn),
                app->getName()->getString(), app->getPresentNum()))
            items.push_back(button);
    }
    // Pushed without a null test, unlike the reward buttons; the placing loop skips a null but
    // still counts its place.
    items.push_back(SettingBtn::create(
        this, engine::menuHandler(&SettingTeasureLayer::pressInvitationIdPostBtn),
        text("INVITATION_ID_LBL") + ": " + shownUserId(), nullptr));
    if (GameModel::getPPValue(PlayerKeys::kInvitation) == 0)
        items.push_back(SettingBtn::create(
            this, engine::menuHandler(&SettingTeasureLayer::pressInvitationIdInputBtn),
            text("INVITATION_ID_INPUT_BTN"), nullptr));
    bool japanese = engine::Device::isJapanese();
    for (engine::Ref* object : *presents) {
        auto* present = dynamic_cast<Present*>(object);
        if (!present)
            continue;
        // A present without a text in the chosen language keeps its row, with an empty label.
        engine::String* label = japanese ? present->getPresentStrJa() : present->getPresentStr();
        if (PresentGetBtn* button = PresentGetBtn::create(
                this, engine::menuHandler(&SettingTeasureLayer::pressInvitationIdPresentGetBtn),
                label ? label->getString() : std::string())) {
            button->setPresentId(present->getPresentId()->getString());
            button->setPresentNum(present->getPresentNum());
            items.push_back(button);
        }
    }

    float width = getContentSize().width;
    for (size_t row = 0; row < items.size(); ++row) {
        if (!items[row])
            continue;
        // Rows are placed by their centre, from the top down: with rows 80 high and a content of
        // 640, row 0 sits at 600 and row 1 at 520.
        items[row]->setPosition(
            width / 2, contentHeight - rowHeight * static_cast<float>(row) - rowHeight / 2);
        menu->addChild(items[row], 1);
    }
}

void SettingTeasureLayer::setControll(bool enabled) {
    if (MenuScene* menu = MenuScene::running())
        menu->setBtnEnebled(enabled);
}

// Null unless the entry for an inviter's id is open.
engine::Node* SettingTeasureLayer::getModalLayer() {
    return getChildByTag(kInputLayerTag);
}

// The rows go with the list, and the pressed button may be freed with them, so a handler must copy
// what it needs from its button before calling this.
void SettingTeasureLayer::removeList() {
    removeChildByTag(kScrollViewTag);
}

void SettingTeasureLayer::showAlert(const std::string& message) {
    // installBtn() runs as the alert's callback, so the new rows show the stored state as it is by
    // then, not as it was when the alert opened.
    Alerts::show(alertCallback(&SettingTeasureLayer::installBtn), nullptr, this, message,
                 alertTypeOk);
}

void SettingTeasureLayer::refreshMenu() {
    if (MenuScene* menu = MenuScene::running())
        menu->stateUpdate();
}

void SettingTeasureLayer::pressPushPresentBtn(engine::Ref*) {
    playEffect("System_BtnPush.wav");
    // With the rows gone, the same present cannot be pressed again while the answer is on its way.
    removeList();
    setControll(false);
    ServerClient::instance()->requestPushPresentGet();
}

void SettingTeasureLayer::pushPresentGet(bool gettable) {
    // installBtn() turns the tabs on, so they are turned off again here in case the page was
    // rebuilt before the answer came.
    setControll(false);
    if (gettable) {
        playEffect("System_Alert.wav");
        refreshMenu();
        showAlert(text("TREASURE_PUSH_PRESENT_ALERT_SUCCESS"));
    } else {
        playEffect("System_Cancel.wav");
        showAlert(text("TREASURE_PUSH_PRESENT_ALERT_FAILED"));
    }
}

// Leaves the menu's state as it is, unlike a granted claim, because nothing was credited.
void SettingTeasureLayer::claimUnsettled(const std::string& message) {
    playEffect("System_Cancel.wav");
    setControll(false);
    showAlert(message);
}

void SettingTeasureLayer::pressAppToAppBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<AppToAppBtn*>(sender);
    if (!button)
        return;
    std::string name = button->getAppName();
    // A press while the app is not installed only opens the store and leaves the list standing;
    // the reward is paid on a press that finds the app installed. An unknown app passes an empty
    // id.
    if (!button->getIsInstalled()) {
        playEffect("System_BtnPush.wav");
        engine::String* appId = GameModel::getAppId(name);
        PlatformServices::openAppStore(appId ? appId->getString() : "");
        return;
    }
    playEffect("System_Alert.wav");
    int jewels = button->getPresentNum();
    // On failure nothing is tracked or announced; the alert's callback builds the list again, so
    // the player can repeat the press.
    if (!GameModel::payAppToApp(name)) {
        removeList();
        setControll(false);
        GameController::sharedInstance()->showSaveFailedAlert(
            this, "the app reward", alertCallback(&SettingTeasureLayer::installBtn));
        return;
    }
    refreshMenu();
    removeList();
    PlatformServices::trackEvent("appToApp", "appToApp", name);
    setControll(false);
    showAlert(text("MENU_RECCOMEND_ZRAPP_DL_ALERT_PREFIX") + std::to_string(jewels) +
              text("MENU_RECCOMEND_ZRAPP_DL_ALERT_SUFIX"));
}

void SettingTeasureLayer::pressInvitationIdPostBtn(engine::Ref*) {
    playEffect("System_BtnPush.wav");
    std::string link =
        GameConfig::instance().getString("gameWebUrl") + "?la=" + TextUtilities::webLanguageCode();
    // Takes the stored ID and not the shown one, so the placeholder never gets into a shared text;
    // without an ID the text ends after its lead.
    PlatformServices::share(text("POST_SNS_STRING") + storedUserId(), link);
}

void SettingTeasureLayer::pressInvitationIdInputBtn(engine::Ref*) {
    playEffect("System_BtnPush.wav");
    // Nothing in this method brings the rows or the tabs back: that takes a later installBtn().
    removeList();
    setControll(false);
    if (InputLayer* input = InputLayer::create()) {
        input->setPosition(0, 0);
        addChild(input, kInputLayerZOrder, kInputLayerTag);
    }
}

void SettingTeasureLayer::pressInvitationIdPresentGetBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<PresentGetBtn*>(sender);
    if (!button)
        return;
    playEffect("System_BtnPush.wav");
    // Kept before the request goes out, so presentGet() finds the right id however soon the answer
    // comes.
    pressPresentId_ = button->getPresentId();
    ServerClient::instance()->requestPresentResult(pressPresentId_.c_str());
    removeList();
    setControll(false);
    engine::logDebug("%s", pressPresentId_.c_str());
}

void SettingTeasureLayer::presentGet(bool succeeded, const char* message) {
    playEffect("System_Alert.wav");
    setControll(false);
    if (succeeded) {
        refreshMenu();
        // Looked up by the id kept at the press; if no name is found, the alert opens with an
        // empty text.
        engine::String* name = GameModel::getPresentStr(pressPresentId_);
        showAlert(name ? name->getString() : std::string());
    } else {
        // A null or empty message falls back to the text for an unreachable server; the null test
        // has to come first, as the second test reads the first character.
        showAlert(message && *message ? message : text("ALERT_SERVER_UNREACHABLE"));
    }
}

nlohmann::ordered_json SettingTeasureLayer::describeState() const {
    // The id is not cleared when the answer comes, so a filled value does not mean that a claim is
    // still waiting.
    return {{"pressPresentId", pressPresentId_}};
}
