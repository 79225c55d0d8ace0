/*
 * Builds the pause box and passes its buttons on to the battle behind it. init lays a dimming
 * layer, the box, a title and a menu of three buttons over the window, then claims touches. The
 * layer holds no pointer to the battle: each handler looks up the running scene, and without a
 * MainScene there it leaves the battle alone. Freezing, thawing and removing this layer are
 * MainScene's work, so a new button that closes the box has to go through it.
 */
#include "battle/PauseLayer.h"

#include <string>

#include "battle/MainScene.h"
#include "data/GameModel.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "kit/GameConfig.h"
#include "kit/PlatformServices.h"
#include "kit/TextUtilities.h"
#include "menu/MenuItemImageEx.h"
#include "menu/ScaleLabelBMFont.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

// Out of 255, so the battle stays visible at roughly 60 percent of its brightness.
constexpr uint8_t kDimOpacity = 100;
constexpr float kLabelScale = 0.9f;
constexpr float kLabelY = 0.46f;
// Right of the centre, which leaves the button's left end free for the icon at 0.12.
constexpr float kTweetLabelX = 0.6f;
constexpr float kTwitterIconX = 0.12f;
// Below the battle's own priority, so the screen takes a touch before the battle does.
constexpr int kTouchPriority = -1;

// Null when the running scene is not a battle, so callers have to check.
MainScene* runningBattle() {
    return dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
}

// The area's name, or the endless mode's title where the area has no record (777).
std::string sharedPlaceName(int area) {
    if (engine::String* name = GameModel::getAreaDataName(area))
        return name->getString();
    return LocalizedString("STAGE_ENDLESS", "");
}

}  // namespace

PauseLayer* PauseLayer::create() {
    auto* layer = new PauseLayer();
    return engine::finishCreate(layer, layer->init());
}

bool PauseLayer::init() {
    if (!engine::Layer::init())
        return false;
    const engine::Size window = engine::Director::instance().getWinSize();
    // Added without an order of its own, so it lies under the box, title and menu, which are added
    // at 1.
    if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B{0, 0, 0, kDimOpacity},
                                                             window.width, window.height))
        addChild(dim);
    engine::Sprite* box = engine::Sprite::create("Box_PauseBox.png");
    // The box is the one picture init insists on; a missing title, button or icon is just left
    // out.
    if (!box)
        return false;
    box->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(box, 1, kBoxTag);

    engine::LabelBMFont* title = engine::LabelBMFont::create(
        LocalizedString("PAUSE_TITLE", ""), "LevelUp.fnt", box->getContentSize().width * 0.8f,
        engine::TextAlignment::Left);
    if (title) {
        // Lets a title wrap in languages written without spaces between words, where there is no
        // other place to break.
        title->setLineBreakWithoutSpace(true);
        // Anchored at its top centre, so a title of two lines grows downwards from 0.65 of the
        // window's height.
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(window.width * 0.5f, window.height * 0.65f);
        addChild(title, 1, kTitleTag);
    }

    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the buttons' positions can be given as fractions of the window.
    menu->setPosition(0, 0);
    addButton(menu, "AlertViewBtn.png", &PauseLayer::pressGameEndBtn,
              engine::Point(window.width * 0.25f, window.height * 0.41f), "PAUSE_GAME_END",
              kGameEndLabelTag, 0.5f);
    // addButton returns a plain Node, and the shortcut needs a MenuItem. If the button is missing
    // the cast gives null and the back key is not bound.
    if (auto* resume = dynamic_cast<engine::MenuItem*>(
            addButton(menu, "AlertViewBtn.png", &PauseLayer::pressResumeGameBtn,
                      engine::Point(window.width * 0.75f, window.height * 0.41f),
                      "PAUSE_GAME_RESUME", kResumeLabelTag, 0.5f)))
        resume->setKeyShortcut(engine::KeyShortcut::Back);
    engine::Node* tweet = addButton(menu, "Box_TweetBtn.png", &PauseLayer::pressTweetBtn,
                                    engine::Point(window.width * 0.5f, window.height * 0.53f),
                                    "PAUSE_TWEET", kTweetLabelTag, kTweetLabelX);
    if (engine::Sprite* icon = tweet ? engine::Sprite::create("Icon_Twitter.png") : nullptr) {
        const engine::Size size = tweet->getContentSize();
        // The icon is a child of the button, so its place is measured in the button's size and not
        // the window's.
        icon->setPosition(size.width * kTwitterIconX, size.height * 0.5f);
        tweet->addChild(icon, 1);
    }
    addChild(menu, 1, kMenuTag);

    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

// Returns null, with nothing added to the menu, when the picture cannot be loaded. labelX is a
// fraction of the button's width: 0.5 on a button 200 wide puts the caption at 100.
engine::Node* PauseLayer::addButton(engine::Node* menu, const char* picture,
                                    void (PauseLayer::*press)(Ref*), engine::Point position,
                                    const char* caption, int labelTag, float labelX) {
    MenuItemImageEx* item = MenuItemImageEx::create(picture, this, engine::menuHandler(press));
    if (!item)
        return nullptr;
    item->setPosition(position);
    const engine::Size size = item->getContentSize();
    ScaleLabelBMFont::addTo(item, LocalizedString(caption, ""), "LevelUp.fnt", size.width,
                            kLabelScale, engine::Point(size.width * labelX, size.height * kLabelY),
                            labelTag, false);
    menu->addChild(item);
    return item;
}

// Claiming the touch is what lets swallowing work: a touch that is not claimed would go on to the
// layers below.
bool PauseLayer::touchBegan(engine::Touch*) {
    return true;
}

// Skips MainScene::giveUp, so leaving from here counts no defeat and gives no message about lost
// gold.
void PauseLayer::pressGameEndBtn(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    if (MainScene* battle = runningBattle())
        battle->endGame();
}

void PauseLayer::pressResumeGameBtn(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    // resumeGame removes this layer, so nothing of it may be used after the call.
    if (MainScene* battle = runningBattle())
        battle->resumeGame();
}

void PauseLayer::pressTweetBtn(engine::Ref* sender) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The share carries a screenshot: without the button, and of a battle standing still.
    if (button)
        button->setVisible(false);
    engine::Director& director = engine::Director::instance();
    director.pause();
    MainScene* battle = runningBattle();
    // Without a battle the text names area 0.
    const std::string text = std::string(LocalizedString("TWEET_STRING_PRE", "")) +
                             sharedPlaceName(battle ? battle->getAreaNum() : 0) +
                             LocalizedString("TWEET_STRING_SU", "");
    // No separator is put in, so the configured address has to end with its own slash.
    const std::string link = GameConfig::instance().getString("shareWebUrl") +
                             "Kavosta/?la=" + TextUtilities::webLanguageCode();
    // The button returns and the director resumes right after this call, so the screenshot has to
    // be taken within it.
    PlatformServices::shareAsTweet(text, link);
    if (button)
        button->setVisible(true);
    director.resume();
}
