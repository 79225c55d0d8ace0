/*
 * Builds a modal dialog over a dimmed page, takes an ID, sends it to the server and leaves after
 * the answer. A press on send runs sendId, which either shows an alert that leads back to askAgain
 * or hands the ID to ServerClient; sendIdResult then shows the outcome, and the OK of its alert
 * runs close. Two flags steer this: sending_ stays set once a request is out, and closing_ lets
 * only the first close take effect. Children are found again by tag rather than kept in members,
 * and the lookups tolerate a missing child.
 */
#include "menu/InputLayer.h"

#include "engine/action/RemoveSelf.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "kit/Alerts.h"
#include "menu/MenuItemImageEx.h"
#include "menu/MenuScene.h"
#include "menu/SettingTeasureLayer.h"
#include "service/ServerClient.h"
#include "shell/LocalizedString.h"

namespace {

constexpr uint8_t kDimmerOpacity = 100;
constexpr float kEditBoxWidth = 160;
constexpr float kEditBoxHeight = 30;
constexpr float kFontSize = 16;
// Offsets from the panel's centre, which stands at kFrameY of the window: everything the
// dialog holds sits on its one panel, clear of the tab bar.
constexpr float kFrameY = 0.55f;
constexpr float kTitleOffset = 100;
// Positive offsets go up. In a window 480 high the panel's centre is at 264, which puts the title
// at 364, the edit box at 319, the send button at 239 and the close button at 184.
constexpr float kEditBoxOffset = 55;
constexpr float kSendOffset = -25;
constexpr float kCloseOffset = -80;

}  // namespace

InputLayer* InputLayer::create() {
    auto* layer = new InputLayer();
    return engine::finishCreate(layer, layer->init());
}

bool InputLayer::init() {
    if (!engine::Layer::init())
        return false;
    engine::Size window = engine::Director::instance().getWinSize();
    // A picture, label or box that cannot be created is left out and the rest of the dialog is
    // still built; only a failing base init makes this one fail.
    if (engine::LayerColor* dimmer =
            engine::LayerColor::create(engine::Color4B{0, 0, 0, kDimmerOpacity}))
        addChild(dimmer, 0);
    const float centreY = kFrameY * window.height;
    if (engine::Sprite* frame = engine::Sprite::create("Box_InputBox.png")) {
        frame->setPosition(0.5f * window.width, centreY);
        addChild(frame, 1, kFrameTag);
    }
    if (engine::LabelBMFont* title = engine::LabelBMFont::create(
            LocalizedString("INVITATION_ID_INPUT_LBL", ""), "LevelUp.fnt")) {
        title->setPosition(0.5f * window.width, centreY + kTitleOffset);
        title->setColor(engine::Color3B{70, 40, 18});
        addChild(title, 2, kTitleTag);
    }
    if (engine::EditBox* box = engine::EditBox::create(engine::Size(kEditBoxWidth, kEditBoxHeight),
                                                       "Box_EditBox.png")) {
        box->setPosition(0.5f * window.width, centreY + kEditBoxOffset);
        box->setFont("HiraKakuProN-W3", kFontSize);
        box->setFontColor(engine::Color3B{255, 255, 255});
        box->setMaxLength(kMaxIdLength);
        box->setInputMode(engine::EditBoxInputMode::SingleLine);
        box->setReturnType(engine::EditBoxReturnType::Done);
        box->setDelegate(this);
        addChild(box, 2, kEditBoxTag);
    }
    engine::Menu* buttons = engine::Menu::create();
    // With the menu at the origin, the positions given to its buttons are window positions, like
    // those of the panel and the title.
    buttons->setPosition(0, 0);
    addButton(buttons, "Box_SendBtn.png", "INVITATION_ID_INPUT_POST", centreY + kSendOffset,
              &InputLayer::sendId);
    addButton(buttons, "Box_CloseBtn.png", "MENU_BACK", centreY + kCloseOffset,
              &InputLayer::pressCloseBtn);
    // Above the panel, so the buttons show on it rather than behind it.
    addChild(buttons, 2, kButtonMenuTag);
    return true;
}

void InputLayer::addButton(engine::Node* menu, const char* picture, const char* textKey, float y,
                           void (InputLayer::*press)(engine::Ref*)) {
    MenuItemImageEx* button = MenuItemImageEx::create(picture, this, engine::menuHandler(press));
    if (!button)
        return;
    button->setPosition(0.5f * engine::Director::instance().getWinSize().width, y);
    // The close button is recognised by its handler, so giving it another handler would also lose
    // it the Back key.
    if (press == &InputLayer::pressCloseBtn)
        button->setKeyShortcut(engine::KeyShortcut::Back);
    if (engine::LabelBMFont* label =
            engine::LabelBMFont::create(LocalizedString(textKey, ""), "LevelUp.fnt")) {
        engine::Size size = button->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        button->addChild(label, 1);
    }
    menu->addChild(button);
}

void InputLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    auto* parent = dynamic_cast<engine::Layer*>(getParent());
    // A parent layer at 0 puts this layer at -1 and the edit box at -3; without a parent layer 0
    // is assumed. The box needs a place of its own because touchBegan claims every touch that
    // reaches the layer.
    int priority = (parent ? parent->getTouchPriority() : 0) - 1;
    setTouchPriority(priority);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    if (auto* box = dynamic_cast<engine::EditBox*>(getChildByTag(kEditBoxTag)))
        box->setTouchPriority(priority - 2);
}

bool InputLayer::touchBegan(engine::Touch*) {
    return true;
}

void InputLayer::sendId(engine::Ref*) {
    if (sending_ || closing_)
        return;
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    auto* box = dynamic_cast<engine::EditBox*>(getChildByTag(kEditBoxTag));
    if (box)
        box->endEditing();
    const std::string id = box ? box->getText() : std::string();
    // An empty text has no such character either, and a missing box counts as empty, so both end
    // here along with a text of spaces and tabs only. sending_ is still false, so a later press
    // can send.
    if (id.find_first_not_of(" \t") == std::string::npos) {
        // Nothing to send: say so and leave the dialog open for the ID. Its buttons rest
        // meanwhile, as the alert's OK stands over them.
        setButtonsEnabled(false);
        Alerts::show(alertCallback(&InputLayer::askAgain), nullptr, this,
                     LocalizedString("INVITATION_ID_EMPTY", ""), alertTypeOk);
        return;
    }
    // Set before the request goes out, so the dialog is already locked when an answer comes,
    // however soon. Nothing clears the flag: after a refusal too, another try needs a new dialog.
    sending_ = true;
    setButtonsEnabled(false);
    ServerClient::instance()->requestSendIdResult(id.c_str());
}

// Send and close share the one menu, so while a request is out the close button rests as well, and
// the dialog waits for the answer.
void InputLayer::setButtonsEnabled(bool enabled) {
    if (auto* buttons = dynamic_cast<engine::Menu*>(getChildByTag(kButtonMenuTag)))
        buttons->setEnabled(enabled);
    if (auto* box = dynamic_cast<engine::EditBox*>(getChildByTag(kEditBoxTag)))
        box->setTouchEnabled(enabled);
}

void InputLayer::askAgain() {
    setButtonsEnabled(true);
}

void InputLayer::sendIdResult(bool succeeded, int, engine::String* text) {
    std::string message = text ? text->getString() : std::string();
    // A refusal without a message is a request that never reached the server.
    if (!succeeded && message.empty())
        message = LocalizedString("ALERT_SERVER_UNREACHABLE", "");
    if (succeeded) {
        engine::AudioEngine::instance().playEffect("System_Alert.wav");
        if (MenuScene* menu = MenuScene::running())
            menu->stateUpdate();
    }
    // Success and refusal both end in close; only a success refreshes the menu first.
    Alerts::show(alertCallback(&InputLayer::close), nullptr, this, message, alertTypeOk);
}

void InputLayer::pressCloseBtn(engine::Ref*) {
    close();
}

void InputLayer::close() {
    // Both the close button and the answer's alert lead here; a repeated call must not unlock the
    // page again or queue a second removal.
    if (closing_)
        return;
    closing_ = true;
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    // The page underneath gets its buttons and control back now, before this layer is actually
    // gone. Under another kind of parent there is nothing to hand back.
    if (auto* page = dynamic_cast<SettingTeasureLayer*>(getParent())) {
        page->installBtn();
        page->setControll(true);
    }
    setTouchEnabled(false);
    // An action starts on the next step, after the alert that may be calling this is done.
    runAction(engine::RemoveSelf::create(true));
}

void InputLayer::editBoxEditingDidBegin(engine::EditBox*) {}

void InputLayer::editBoxEditingDidEnd(engine::EditBox*) {}

// Changes are only logged; sendId reads the text from the box itself.
void InputLayer::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    engine::logDebug("%s", text.c_str());
}

void InputLayer::editBoxReturn(engine::EditBox*) {}

nlohmann::ordered_json InputLayer::describeState() const {
    return {{"sending", sending_}, {"closing", closing_}};
}
