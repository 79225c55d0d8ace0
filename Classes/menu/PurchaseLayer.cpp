#include "menu/PurchaseLayer.h"

#include <string>

#include "battle/MainScene.h"
#include "data/GameModel.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "kit/Alerts.h"
#include "kit/ZelkInAppPurchaseLauncher.h"
#include "kit/ZelkInAppPurchaseReciever.h"
#include "kit/ZelkUtilityLauncher.h"
#include "menu/JewelPack.h"
#include "menu/MenuItemImageEx.h"
#include "menu/MenuScene.h"
#include "menu/PurchaseBtn.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

constexpr float kTopMargin = 70;
constexpr float kRowGap = 50;
constexpr float kBoxHeight = 300;
constexpr float kNoteGap = 30;
constexpr float kNoteScale = 0.75f;
constexpr float kNoticeScale = 0.8f;
constexpr float kNoticeGap = 10;
constexpr float kTallWindow = 568;
constexpr float kRequestDelay = 0.01f;
constexpr float kStateUpdateDelay = 0.01f;
// How long the shop waits for the store before it lets the player leave; the purchase
// stays recorded, so an answer that comes later is still credited.
constexpr float kStoreAnswerTimeout = 60;
constexpr int kStoreWaitActionTag = 0x5707;
constexpr engine::Color4B kDimmer{0, 0, 0, 100};
// The balance over a battle, in the gap between the stage bar and the first row.
constexpr float kBalanceY = 53;
constexpr float kBalanceScale = 1.1f;
constexpr float kBalanceIconScale = 0.55f;
constexpr float kBalanceGap = 4;

// The 30-jewel pack has no row: the rows' tags skip its index.
constexpr int kRowPacks[PurchaseLayer::kPriceAnswers] = {0, 1, 2, 4, 5, 6};

MainScene* runningBattle() {
    return dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
}

}  // namespace

PurchaseLayer* PurchaseLayer::create() {
    auto* layer = new PurchaseLayer();
    return engine::finishCreate(layer, layer->init());
}

bool PurchaseLayer::init() {
    if (!engine::Layer::init())
        return false;
    priceCnt_ = 0;
    bool overBattle = runningBattle() != nullptr;
    if (overBattle)
        addChild(engine::LayerColor::create(kDimmer));
    addRows();
    if (overBattle) {
        addBackButton();
        addBalance();
    }
    // Where the platform has no real store, that is what the page has to say.
    if (!addStoreNotice(overBattle) && !overBattle && MenuScene::running())
        addNote();
    return true;
}

// A platform without a store (a desktop, a browser) sells nothing and says so; a sandbox
// says that it charges nothing. False when the platform has a real store.
bool PurchaseLayer::addStoreNotice(bool overBattle) {
    const std::string kind = ZelkUtilityLauncher::getStoreKind();
    const char* key = kind == engine::DesktopPlatformConfig::kNoStore     ? "PURCHASE_NOT_AVAILABLE"
                      : kind == engine::DesktopPlatformConfig::kTestStore ? "PURCHASE_TEST_STORE"
                                                                          : nullptr;
    if (!key)
        return false;
    engine::Size window = engine::Director::instance().getWinSize();
    engine::LabelBMFont* notice =
        engine::LabelBMFont::create(LocalizedString(key, ""), "LevelUp.fnt",
                                    window.width / kNoticeScale, engine::TextAlignment::Center);
    if (!notice)
        return true;
    // In the note's place under the rows, and under the back button over a battle.
    notice->setPosition(window.width / 2, window.height - kBoxHeight - kTopMargin -
                                              (overBattle ? kRowGap + kNoticeGap : kNoteGap));
    notice->setScale(kNoticeScale);
    addChild(notice, 1, kStoreNoticeTag);
    return true;
}

bool PurchaseLayer::hasStore() {
    return ZelkUtilityLauncher::getStoreKind() != engine::DesktopPlatformConfig::kNoStore;
}

void PurchaseLayer::addRows() {
    engine::Size window = engine::Director::instance().getWinSize();
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->setEnabled(false);
    addChild(menu, 1, kPackMenuTag);
    const std::string unit = LocalizedString("MENU_BUY_POTION_STR", "");
    for (int row = 0; row < kPriceAnswers; ++row) {
        int pack = kRowPacks[row];
        PurchaseBtn* button =
            PurchaseBtn::create(this, engine::menuHandler(&PurchaseLayer::pressBtn),
                                std::to_string(JewelPack::kJewels[pack]) + unit);
        if (!button)
            continue;
        button->setAnchorPoint(engine::Point(0.5f, 1));
        button->setPosition(window.width / 2, window.height - kTopMargin - kRowGap * row);
        menu->addChild(button, 1, pack);
    }
}

void PurchaseLayer::addNote() {
    engine::Size window = engine::Director::instance().getWinSize();
    if (window.height != kTallWindow)
        return;
    // Wrapped before the scale, so the lines shown may take the window's whole width.
    engine::LabelBMFont* note =
        engine::LabelBMFont::create(LocalizedString("MENU_BUY_POTION_MESSAGE", ""), "LevelUp.fnt",
                                    window.width / kNoteScale, engine::TextAlignment::Center);
    if (!note)
        return;
    note->setPosition(window.width / 2, window.height - kBoxHeight - kNoteGap - kTopMargin);
    note->setScale(kNoteScale);
    addChild(note, 1, kNoteTag);
}

void PurchaseLayer::addBackButton() {
    engine::Size window = engine::Director::instance().getWinSize();
    MenuItemImageEx* back = MenuItemImageEx::create(
        PurchaseBtn::kPicture, this, engine::menuHandler(&PurchaseLayer::pressBackBtn));
    if (!back)
        return;
    back->setKeyShortcut(engine::KeyShortcut::Back);
    back->setAnchorPoint(engine::Point(0.5f, 1));
    back->setPosition(window.width / 2, window.height - kBoxHeight - kTopMargin);
    engine::Size size = back->getContentSize();
    if (engine::LabelBMFont* label = engine::LabelBMFont::create("< BACK", "LevelUp.fnt")) {
        label->setPosition(0.45f * size.width, 0.5f * size.height);
        label->setScale(1.8f);
        back->addChild(label, 1);
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(back, 1, kBackBtnTag);
    addChild(menu, 1, kBackMenuTag);
}

void PurchaseLayer::addBalance() {
    engine::Size window = engine::Director::instance().getWinSize();
    const float y = window.height - kBalanceY;
    if (engine::Sprite* icon = engine::Sprite::create("Icon_Jewel.png")) {
        icon->setScale(kBalanceIconScale);
        icon->setAnchorPoint(engine::Point(1, 0.5f));
        icon->setPosition(window.width / 2 - kBalanceGap, y);
        addChild(icon, 1, kBalanceIconTag);
    }
    if (engine::LabelBMFont* label = engine::LabelBMFont::create("", "LevelUp_En.fnt")) {
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setPosition(window.width / 2 + kBalanceGap, y);
        label->setScale(kBalanceScale);
        addChild(label, 1, kBalanceTag);
    }
    showBalance();
}

void PurchaseLayer::showBalance() {
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(kBalanceTag)))
        label->setString(
            std::to_string(static_cast<long long>(GameModel::getPPValue(PlayerKeys::kJewel))));
}

// "You got 5 jewels. You now have 6.", with the count's singular as the continue question has.
std::string PurchaseLayer::creditedText(int jewels) {
    return std::string(LocalizedString("PURCHASE_BUY_POTION_ALERT_OK", "")) + "\n" +
           LocalizedString("PURCHASE_CREDITED_PRE", "") + std::to_string(jewels) +
           LocalizedString(jewels == 1 ? "PURCHASE_CREDITED_SUF_ONE" : "PURCHASE_CREDITED_SUF",
                           "") +
           "\n" + LocalizedString("PURCHASE_BALANCE_PRE", "") +
           std::to_string(static_cast<long long>(GameModel::getPPValue(PlayerKeys::kJewel))) +
           LocalizedString("PURCHASE_BALANCE_SUF", "");
}

void PurchaseLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kRequestDelay),
                                 engine::CallFunc::create(this, &PurchaseLayer::requestPrice)));
}

void PurchaseLayer::onExit() {
    engine::Layer::onExit();
    // A purchase still with the store is credited by the game-wide handler instead.
    ZelkInAppPurchaseReciever* reciever = ZelkInAppPurchaseReciever::sharedInstance();
    if (reciever->getDelegate() == this)
        reciever->setDelegate(nullptr);
    GameController* game = GameController::sharedInstance();
    if (game->getPurchaseLayer() == this)
        game->setPurchaseLayer(nullptr);
}

void PurchaseLayer::requestPrice() {
    if (!hasStore())
        return;
    ZelkInAppPurchaseReciever::sharedInstance()->setDelegate(this);
    for (int pack : kRowPacks)
        ZelkInAppPurchaseLauncher::requestPurchasePrice(
            JewelPack::productId(JewelPack::kJewels[pack]));
}

void PurchaseLayer::priceResult(const char* price, const char* productId) {
    ++priceCnt_;
    int pack = JewelPack::packOf(productId);
    engine::Menu* menu = packMenu();
    if (pack >= 0 && menu)
        if (auto* row = dynamic_cast<PurchaseBtn*>(menu->getChildByTag(pack)))
            row->setPrice(price);
    if (priceCnt_ == kPriceAnswers && menu)
        menu->setEnabled(true);
}

void PurchaseLayer::pressBtn(engine::Ref* sender) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    auto* row = dynamic_cast<engine::Node*>(sender);
    if (!row || row->getTag() < 0 || row->getTag() >= JewelPack::kPackCount)
        return;
    requestPurchase(JewelPack::kJewels[row->getTag()]);
}

void PurchaseLayer::requestPurchase(int jewels) {
    GameController::sharedInstance()->setPurchaseLayer(this);
    setControl(false);
    if (!JewelPack::buy(jewels)) {
        GameController::sharedInstance()->setPurchaseLayer(nullptr);
        // The controls stay off under the alert; its OK turns them on.
        GameController::sharedInstance()->showSaveFailedAlert(
            this, "the purchase", alertCallback(&PurchaseLayer::alertCallBack));
        return;
    }
    engine::Action* wait =
        engine::Sequence::create(engine::DelayTime::create(kStoreAnswerTimeout),
                                 engine::CallFunc::create(this, &PurchaseLayer::storeTimedOut));
    wait->setTag(kStoreWaitActionTag);
    runAction(wait);
}

void PurchaseLayer::storeTimedOut() {
    engine::log("PurchaseLayer: the store has not answered in %g s; the shop opens again",
                static_cast<double>(kStoreAnswerTimeout));
    GameController* game = GameController::sharedInstance();
    if (game->getPurchaseLayer() == this)
        game->setPurchaseLayer(nullptr);
    engine::AudioEngine::instance().playEffect("System_Cancel.wav");
    Alerts::show(alertCallback(&PurchaseLayer::alertCallBack), nullptr, this,
                 LocalizedString("PURCHASE_STORE_NO_ANSWER", ""), alertTypeOk);
}

void PurchaseLayer::purchaseNotStored() {
    stopActionByTag(kStoreWaitActionTag);
    GameController::sharedInstance()->setPurchaseLayer(nullptr);
    GameController::sharedInstance()->showSaveFailedAlert(
        this, "the purchased jewels", alertCallback(&PurchaseLayer::alertCallBack));
}

// The store has credited the jewels already (ZelkInAppPurchaseReciever settles every result
// before the shop hears of it); the shop only shows the outcome. Jewels credited are always
// confirmed with the new balance, although the platform's results ask for no alert: otherwise
// the player, over a battle with no status box, cannot tell that the money bought anything.
void PurchaseLayer::purchaseResult(bool succeeded, const char* productId, bool showAlert) {
    stopActionByTag(kStoreWaitActionTag);
    const int jewels = succeeded && productId ? JewelPack::jewelsOf(productId) : 0;
    std::string message = LocalizedString("PURCHASE_BUY_POTION_ALERT_NO", "");
    const char* sound = "System_Cancel.wav";
    if (succeeded) {
        message = jewels > 0 ? creditedText(jewels)
                             : std::string(LocalizedString("PURCHASE_BUY_POTION_ALERT_OK", ""));
        sound = "System_Alert.wav";
        showAlert = showAlert || jewels > 0;
        showBalance();
        // On the menu, which outlives this page, so the balance is shown even if it closes.
        if (MenuScene* menu = MenuScene::running())
            menu->runAction(
                engine::Sequence::create(engine::DelayTime::create(kStateUpdateDelay),
                                         engine::CallFunc::create(menu, &MenuScene::stateUpdate)));
    }
    if (showAlert) {
        engine::AudioEngine::instance().playEffect(sound);
        Alerts::show(alertCallback(&PurchaseLayer::alertCallBack), nullptr, this, message,
                     alertTypeOk);
    } else {
        setControl(true);
    }
    GameController::sharedInstance()->setPurchaseLayer(nullptr);
}

void PurchaseLayer::purchaseResultWithReceipt(bool succeeded, const char* productId, bool showAlert,
                                              const char*, const char*) {
    purchaseResult(succeeded, productId, showAlert);
}

void PurchaseLayer::setControl(bool enabled) {
    // The rows stay shut until every price is in, whatever ends a purchase.
    if (engine::Menu* menu = packMenu())
        menu->setEnabled(enabled && priceCnt_ >= kPriceAnswers);
    if (engine::Menu* menu = backMenu())
        menu->setEnabled(enabled);
    if (MenuScene* menu = MenuScene::running())
        menu->setBtnEnebled(enabled);
}

void PurchaseLayer::alertCallBack() {
    setControl(true);
}

void PurchaseLayer::pressBackBtn(engine::Ref*) {
    engine::AudioEngine::instance().playEffect("System_BtnPush.wav");
    if (MainScene* battle = runningBattle())
        battle->gameOver();
    removeFromParent();
}

engine::Menu* PurchaseLayer::packMenu() {
    return dynamic_cast<engine::Menu*>(getChildByTag(kPackMenuTag));
}

engine::Menu* PurchaseLayer::backMenu() {
    return dynamic_cast<engine::Menu*>(getChildByTag(kBackMenuTag));
}

nlohmann::ordered_json PurchaseLayer::describeState() const {
    return {{"priceCnt", priceCnt_},
            {"purchasing", GameController::sharedInstance()->getPurchaseLayer() == this}};
}
