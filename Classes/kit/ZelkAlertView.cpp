/*
 * Builds a modal box from a dimming layer, a picture, a message and one or two buttons, and
 * carries it to a single answer. init assembles the whole tree with the box at scale 0, so only
 * the dimming can be seen until show sets the touch priorities and plays the growing animation.
 * show finds the box and the menu again by the tags that init gave them. A button press ends in
 * close, which queues the parent's call-back and the removal.
 */
#include "kit/ZelkAlertView.h"

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {
constexpr uint8_t kDimOpacity = 100;
constexpr uint8_t kPressedOpacity = 155;
constexpr float kGrowStep = 0.15f;
constexpr float kMessageTop = 0.85f;
constexpr float kMessageScale = 0.9f;
constexpr float kMinMessageScale = 0.5f;
constexpr float kMessageScaleStep = 0.05f;
constexpr float kMessageGap = 4;
// The glyphs are white inside a brown outline; tinted, the message reads dark on the cream
// box (a contrast of about 10 : 1) instead of white on it.
constexpr engine::Color3B kMessageColor{70, 40, 18};
}  // namespace

ZelkAlertView* ZelkAlertView::create(AlertCallback okCallback, AlertCallback cancelCallback,
                                     engine::Layer* parent, const std::string& text,
                                     alertType type) {
    auto* alert = new ZelkAlertView();
    return engine::finishCreate(alert, alert->init(okCallback, cancelCallback, parent, text, type));
}

bool ZelkAlertView::init(AlertCallback okCallback, AlertCallback cancelCallback,
                         engine::Layer* parent, const std::string& text, alertType type) {
    if (!engine::Layer::init())
        return false;
    // Kept as a plain pointer without a retain, so the parent has to outlive the alert.
    parent_ = parent;
    okCallback_ = okCallback;
    cancelCallback_ = cancelCallback;

    // The alert stands at the window's centre, so this covers the whole window.
    engine::Size window = engine::Director::instance().getWinSize();
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B{0, 0, 0, kDimOpacity},
                                                         window.width, window.height * 3);
    if (!dim)
        return false;
    // The layer reaches beyond the window vertically: at a window height of 480 it spans y -480 to
    // 960 around the alert, while the window spans -240 to 240.
    dim->setPosition(-window.width / 2, -window.height);
    addChild(dim);

    engine::Sprite* box = engine::Sprite::create("AlertView.png");
    if (!box)
        return false;
    box->setScale(0);
    addChild(box, 0, kBoxTag);
    engine::Size boxSize = box->getContentSize();

    engine::LabelBMFont* message = engine::LabelBMFont::create(
        text, "LevelUp.fnt", boxSize.width * 0.8f, engine::TextAlignment::Center);
    if (!message)
        return false;
    message->setLineBreakWithoutSpace(true);
    // Anchored at its top edge, the text grows downward from kMessageTop, which is the line
    // fitMessage measures its room from.
    message->setAnchorPoint(engine::Point(0.5f, 1));
    message->setPosition(boxSize.width / 2, boxSize.height * kMessageTop);
    message->setScale(kMessageScale);
    message->setColor(kMessageColor);
    box->addChild(message);

    engine::Menu* menu = engine::Menu::create();
    // With the menu at the box's origin, button positions are box coordinates as well, and
    // fitMessage compares them with the box height.
    menu->setPosition(0, 0);
    // The keyboard's shortcuts: Space or Enter for an only button, Escape for CANCEL.
    if (type == alertTypeOk) {
        addButton(menu, "OK", &ZelkAlertView::pressOkBtn,
                  engine::Point(boxSize.width / 2, boxSize.height * 0.25f), 1.1f,
                  engine::KeyShortcut::Confirm, false);
    } else {
        addButton(menu, "OK", &ZelkAlertView::pressOkBtn,
                  engine::Point(boxSize.width * 0.75f, boxSize.height * 0.24f), 1,
                  engine::KeyShortcut::None, false);
        addButton(menu, "CANCEL", &ZelkAlertView::pressNoBtn,
                  engine::Point(boxSize.width * 0.25f, boxSize.height * 0.24f), 1,
                  engine::KeyShortcut::Back, true);
    }
    box->addChild(menu, 1, kMenuTag);
    // Has to follow the addButton calls, because the room for the text ends at the highest button.
    fitMessage(message, menu, boxSize);
    return true;
}

// A long text shrinks until it ends above the buttons; its lines keep their drawn width.
void ZelkAlertView::fitMessage(engine::LabelBMFont* message, engine::Node* menu,
                               engine::Size boxSize) {
    float buttonsTop = 0;
    for (engine::Node* button : menu->getChildren()) {
        // A button's position is its centre, so half the drawn height is added to get the top
        // edge: y 50, height 40 and scale 1.1 give 72.
        buttonsTop = std::max(buttonsTop, button->getPositionY() + button->getContentSize().height *
                                                                       button->getScaleY() / 2);
    }
    // For a box 300 high with buttons up to 97, this leaves 255 - 97 - 4 = 154 for the text.
    const float room = boxSize.height * kMessageTop - buttonsTop - kMessageGap;
    const float lineWidth = boxSize.width * 0.8f * kMessageScale;
    float scale = kMessageScale;
    // Each pass shrinks the text and widens its wrap width by the same ratio. In a box 400 wide,
    // lineWidth is 288, so the wrap width is 320 at scale 0.9 and 480 at 0.6. The loop ends near
    // kMinMessageScale even if the text is still too tall.
    while (message->getContentSize().height * scale > room && scale > kMinMessageScale) {
        scale -= kMessageScaleStep;
        message->setWidth(lineWidth / scale);
    }
    message->setScale(scale);
}

void ZelkAlertView::addButton(engine::Node* menu, const char* caption,
                              void (ZelkAlertView::*press)(Ref*), engine::Point position,
                              float scale, engine::KeyShortcut shortcut, bool secondary) {
    const char* picture = secondary ? "AlertViewBtn_Cancel.png" : "AlertViewBtn.png";
    engine::MenuItemImage* button =
        engine::MenuItemImage::create(picture, picture, this, engine::menuHandler(press));
    if (!button)
        return;
    // Both states share one picture, so the lower opacity is what makes a press visible.
    button->getSelectedImage()->setOpacity(kPressedOpacity);
    button->setPosition(position);
    button->setScale(scale);
    button->setKeyShortcut(shortcut);
    if (engine::LabelBMFont* label = engine::LabelBMFont::create(caption, "LevelUp.fnt")) {
        // The label is a child of the button, so it is placed in the button's unscaled size and
        // follows its scale.
        engine::Size size = button->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        // The secondary choice is quieter: smaller, dark on its cream face.
        if (secondary) {
            label->setColor(kMessageColor);
            label->setScale(0.85f);
        }
        button->addChild(label);
    }
    menu->addChild(button);
}

void ZelkAlertView::show() {
    // Lower priorities receive touches first. With the parent at 0 the alert gets -1 and its menu
    // -2, so the buttons are asked before the alert swallows the touch.
    int parentPriority = parent_ ? parent_->getTouchPriority() : 0;
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchPriority(parentPriority - 1);
    setTouchEnabled(true);
    engine::Node* box = getChildByTag(kBoxTag);
    if (auto* menu = dynamic_cast<engine::Menu*>(box->getChildByTag(kMenuTag)))
        menu->setTouchPriority(parentPriority - 2);
    // The box overshoots to 1.1, dips to 0.9 and settles at 1.0, in 0.45 seconds altogether.
    box->runAction(engine::Sequence::create(engine::ScaleTo::create(kGrowStep, 1.1f),
                                            engine::ScaleTo::create(kGrowStep, 0.9f),
                                            engine::ScaleTo::create(kGrowStep, 1.0f)));
}

bool ZelkAlertView::touchBegan(engine::Touch*) {
    // Claiming the touch is what lets setSwallowsTouches keep it from the layers below.
    return true;
}

void ZelkAlertView::pressOkBtn(engine::Ref*) {
    close(okCallback_);
}

void ZelkAlertView::pressNoBtn(engine::Ref*) {
    close(cancelCallback_);
}

// The call-back waits for the next step of the actions, then the alert goes; a second
// press in between must not call it again.
void ZelkAlertView::close(AlertCallback callback) {
    if (closing_)
        return;
    // Stays set for good: an alert gives one answer and then removes itself.
    closing_ = true;
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    if (parent_ && callback) {
        engine::Layer* parent = parent_;
        // The lambda copies the parent and the call-back instead of capturing the alert, so it
        // does not depend on the alert's members when it runs.
        runAction(engine::Sequence::create(
            engine::CallFunc::create([parent, callback] { (parent->*callback)(); }),
            engine::RemoveSelf::create(true)));
    } else {
        runAction(engine::RemoveSelf::create(true));
    }
}
