/*
 * Plays whole jewel purchases against a store that the tests control, with the shop as a page of
 * the menu and as a layer over a lost battle. A tap records the purchase in PurchaseBook and then
 * asks the store; the test posts the store's answer, and the next frames deliver it to the
 * receiver, which credits the jewels and acknowledges them with finishPurchase. The bridge's
 * transport and call log, the receiver's delegate and GameController's purchase layer are shared
 * by the whole process, so each fixture sets them up before its scene and releases them before the
 * scene is torn down.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "battle/MainScene.h"
#include "data/GameModel.h"
#include "data/PurchaseBook.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WidgetLookup.h"
#include "kit/PlatformClasses.h"
#include "kit/ZelkAlertView.h"
#include "kit/ZelkInAppPurchaseReciever.h"
#include "menu/JewelPack.h"
#include "menu/PurchaseBtn.h"
#include "menu/PurchaseLayer.h"
#include "menu/TabBtn.h"
#include "shell/GameController.h"
#include "support/DatabaseLock.h"
#include "support/TestApplication.h"

namespace {

using PlatformClasses::kInAppPurchase;

// A store that never answers by itself: the tests answer through the natives it would call.
// It notes what the database holds when it is asked and when it is told a purchase was
// credited, as a store would find it then.
class SilentStore : public engine::PlatformTransport {
  public:
    // Runs inside the game's own call, so each note shows the database at that very moment, not
    // after the step is over. For purchaseItem the first argument is the product id, and std::get
    // throws if it is not a string.
    engine::PlatformResult callStatic(const engine::PlatformCall& call) override {
        if (call.method == "purchaseItem")
            openWhenAsked.push_back(
                PurchaseBook::openCount(std::get<std::string>(call.arguments[0])));
        if (call.method == "finishPurchase")
            jewelsWhenFinished.push_back(GameModel::getPPValue("Jewel"));
        return {};
    }
    void declareNative(const engine::NativeDeclaration&) override {}

    // One entry per call, so comparing with a one-element list also proves that the store was
    // asked or told only once.
    std::vector<int> openWhenAsked;
    std::vector<int64_t> jewelsWhenFinished;
};

// The store's side of the bridge, as the platform calls it back; one frame delivers.
class StoreSide {
  public:
    // Must run before the shop is created, because the shop asks for its prices as it opens and
    // those calls have to reach this store.
    void setUp() {
        saved_ = engine::PlatformBridge::instance().getTransport();
        silent = std::make_shared<SilentStore>();
        engine::PlatformBridge::instance().setTransport(silent);
        // The log outlives a single test; calls() would otherwise also list what earlier tests
        // asked.
        engine::PlatformBridge::instance().clearCallLog();
        // As the game's start registers it; a receiver test in this process may have cleared it.
        JewelPack::settlePurchases();
    }
    // Clears the pointers to the shop while it is still there, then gives the bridge back the
    // transport it had before.
    void tearDown() {
        ZelkInAppPurchaseReciever::sharedInstance()->setDelegate(nullptr);
        GameController::sharedInstance()->setPurchaseLayer(nullptr);
        engine::PlatformBridge::instance().setTransport(saved_);
    }
    // The native takes the price first and the product id second, the reverse of this function's
    // parameters.
    static void price(const std::string& id, const std::string& price) {
        engine::PlatformBridge::postNative(kInAppPurchase, "purchasePriceResult", {price, id});
    }
    // Only posts the answer: nothing changes until frames run, so a runSeconds must follow before
    // the outcome is read. Several posts made before it are delivered in the order they were made.
    static void result(bool succeeded, const std::string& id) {
        engine::PlatformBridge::postNative(kInAppPurchase, "purchaseResult", {succeeded, id});
    }
    // The arguments of the store's calls of `method`, in order.
    static std::vector<std::string> calls(const std::string& method) {
        // Read from the bridge's log, which keeps the calls of all classes, hence the check of the
        // class path.
        std::vector<std::string> ids;
        for (const engine::PlatformCall& call : engine::PlatformBridge::instance().getCallLog())
            if (call.classPath == kInAppPurchase && call.method == method)
                ids.push_back(std::get<std::string>(call.arguments[0]));
        return ids;
    }

    std::shared_ptr<SilentStore> silent;

  private:
    std::shared_ptr<engine::PlatformTransport> saved_;
};

std::string id(int jewels) {
    return JewelPack::productId(jewels);
}

// The packs share one menu, so its single switch opens or shuts them all. The shop must exist, as
// nothing here checks for null.
bool packsOpen(PurchaseLayer* shop) {
    return static_cast<engine::Menu*>(shop->getChildByTag(PurchaseLayer::kPackMenuTag))
        ->isEnabled();
}

class ShopInMenuTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        store.setUp();
        prepareData();
        markTutorialDone();
        startMenu();
        // x is 224, the middle of the fourth tab when each is 64 points wide.
        tap(engine::Point(3 * 64 + 32, 75));
        runSeconds(0.1);
    }
    void TearDown() override {
        store.tearDown();
        MenuTest::TearDown();
    }
    // Fetched on each use, since switching the layer replaces the page and an earlier pointer
    // would no longer be valid.
    PurchaseLayer* shop() { return page<PurchaseLayer>(); }
    std::string priceOf(int tag) {
        engine::Node* row = shop()->getChildByTag(PurchaseLayer::kPackMenuTag)->getChildByTag(tag);
        // Tells a missing row apart from a row whose price is still empty.
        return row ? labelText(row, PurchaseBtn::kPriceTag) : "(no row)";
    }
    // Six answers are what opens the packs, so the purchase tests begin with this; without it
    // their taps would do nothing.
    void answerAllPrices() {
        for (int jewels : {1, 5, 15, 50, 100, 250})
            StoreSide::price(id(jewels), std::string("$").append(std::to_string(jewels)));
        runSeconds(0.05);
    }

    StoreSide store;
};

}  // namespace

TEST_F(ShopInMenuTest, TheShopTabListsSixPacksAndAsksTheirPricesInOrder) {
    EXPECT_EQ(menu()->getLayerState(), layerStatePurchase);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(StoreSide::calls("getPruchasableItemList"),
              (std::vector<std::string>{id(1), id(5), id(15), id(50), id(100), id(250)}));
    // The open shop is the receiver's delegate, which is how prices and results find their way to
    // it.
    EXPECT_EQ(ZelkInAppPurchaseReciever::sharedInstance()->getDelegate(), shop());

    engine::Node* packs = shop()->getChildByTag(PurchaseLayer::kPackMenuTag);
    std::vector<std::string> labels;
    // The tags go from 2 to 4, so a row's tag is not its position in the list.
    for (engine::Node* row : packs->getChildren())
        labels.push_back(std::to_string(row->getTag()) + " " +
                         labelText(row, PurchaseBtn::kLabelTag));
    EXPECT_EQ(labels, (std::vector<std::string>{"0 1 Jewel Pack", "1 5 Jewel Pack",
                                                "2 15 Jewel Pack", "4 50 Jewel Pack",
                                                "5 100 Jewel Pack", "6 250 Jewel Pack"}));
    // As a menu page the shop has the note and no Back button; over a battle it is the other way
    // round.
    EXPECT_NE(shop()->getChildByTag(PurchaseLayer::kNoteTag), nullptr) << "568 points tall";
    EXPECT_EQ(shop()->getChildByTag(PurchaseLayer::kBackMenuTag), nullptr);
    EXPECT_FALSE(packsOpen(shop()));
    // True means only that the text was found and tapped. The menu is disabled, so the tap reaches
    // no pack.
    ASSERT_TRUE(tapText("5 Jewel Pack"));
    EXPECT_TRUE(StoreSide::calls("purchaseItem").empty()) << "not before the prices are in";
}

TEST_F(ShopInMenuTest, SixPriceAnswersInAnyOrderOpenThePacks) {
    struct Case {
        const char* name;
        std::vector<int> answers;  // jewels of the product answered; 0 an unknown product
        std::vector<std::string> pricesShown;  // rows 0, 1, 2, 4, 5, 6
    };
    // The second case answers six times but fills only four rows: the packs open by the number of
    // answers, not by the rows that have a price, so an unknown product cannot keep the shop shut.
    const Case cases[] = {
        {"reversed", {250, 100, 50, 15, 5, 1}, {"$1", "$5", "$15", "$50", "$100", "$250"}},
        {"30 and unknown count too", {5, 30, 0, 1, 250, 15}, {"$1", "$5", "$15", "", "", "$250"}},
    };
    for (const Case& c : cases) {
        // Opens a new shop even though this page is already showing, so the count of answers
        // starts again from zero.
        menu()->swithLayer(layerStatePurchase, 0);
        runSeconds(0.05);
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // Checked ahead of each answer, so the last pass proves that five are not enough.
            EXPECT_FALSE(packsOpen(shop())) << c.name << " after " << i;
            int jewels = c.answers[i];
            StoreSide::price(jewels ? id(jewels) : "other.game.5",
                             std::string("$").append(std::to_string(jewels)));
            runSeconds(0.02);
        }
        EXPECT_TRUE(packsOpen(shop())) << c.name;
        std::vector<std::string> shown;
        for (int tag : {0, 1, 2, 4, 5, 6})
            shown.push_back(priceOf(tag));
        EXPECT_EQ(shown, c.pricesShown) << c.name;
    }

    StoreSide::price(id(50), "$49");
    runSeconds(0.02);
    // The counter runs on past six, so the packs must open at six or more and not depend on the
    // exact number.
    EXPECT_EQ(shop()->getPriceCnt(), 7);
    EXPECT_TRUE(packsOpen(shop())) << "a seventh answer keeps the packs open";
}

TEST_F(ShopInMenuTest, ABoughtPackIsCreditedOnceAndTheControlsComeBack) {
    answerAllPrices();
    const int64_t before = GameModel::getPPValue("Jewel");
    ASSERT_TRUE(tapText("250 Jewel Pack"));
    EXPECT_EQ(StoreSide::calls("purchaseItem"), std::vector<std::string>{id(250)});
    // Set only while a purchase is running; it is null again once the result is in.
    EXPECT_EQ(GameController::sharedInstance()->getPurchaseLayer(), shop());
    EXPECT_FALSE(packsOpen(shop()));
    EXPECT_FALSE(tabEnabled(tabBtnIndexArea)) << "no leaving the shop mid-purchase";

    StoreSide::result(true, id(250));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before + 250);
    EXPECT_EQ(GameController::sharedInstance()->getPurchaseLayer(), nullptr);
    // Confirmed although the platform's results ask for no alert.
    EXPECT_EQ(alertMessage(),
              "Thank you!\nYour jewels have been added.\nYou got 250 jewels.\n"
              "You now have " +
                  std::to_string(before + 250) + ".");
    EXPECT_EQ(countEffect("System_Alert.wav"), 1);
    // The purchase itself is already over here, as the cleared pointer shows, but the controls
    // wait until the alert is closed.
    EXPECT_FALSE(packsOpen(shop())) << "shut under the alert";
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(packsOpen(shop()));
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));

    // Neither result has an open record: the first was closed when its jewels were credited, and
    // the second pack was never asked for. Without that rule a store that repeats itself would pay
    // out twice.
    StoreSide::result(true, id(250));
    StoreSide::result(true, id(100));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before + 250) << "repeated and unasked";
}

TEST_F(ShopInMenuTest, APurchaseIsRecordedBeforeTheStoreIsAskedAndAcknowledgedOnceStored) {
    answerAllPrices();
    const int64_t before = GameModel::getPPValue("Jewel");
    ASSERT_TRUE(tapText("15 Jewel Pack"));
    // 1 means the record was in the database when the store was asked. A 0 would mean that a game
    // killed in between could be charged with no trace of it.
    EXPECT_EQ(store.silent->openWhenAsked, std::vector<int>{1});
    EXPECT_TRUE(StoreSide::calls("finishPurchase").empty()) << "nothing to acknowledge yet";

    StoreSide::result(true, id(15));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before + 15);
    EXPECT_EQ(PurchaseBook::openCount(id(15)), 0);
    EXPECT_EQ(StoreSide::calls("finishPurchase"), std::vector<std::string>{id(15)});
    // The balance as the store found it when told. If the acknowledgement came first and the game
    // died before the credit, the store would not deliver the result again and the jewels would be
    // lost.
    EXPECT_EQ(store.silent->jewelsWhenFinished, std::vector<int64_t>{before + 15})
        << "acknowledged only once the jewels were stored";
}

TEST_F(ShopInMenuTest, AStoreSilentForAMinuteLetsThePlayerOutAndItsLateAnswerStillCounts) {
    answerAllPrices();
    const int64_t before = GameModel::getPPValue("Jewel");
    ASSERT_TRUE(tapText("100 Jewel Pack"));
    // One second short of the limit; the run after it brings the wait to 60.5 seconds and so past
    // it.
    runSeconds(59);
    EXPECT_FALSE(tabEnabled(tabBtnIndexArea)) << "still waiting";
    EXPECT_EQ(alertMessage(), "(none)");
    runSeconds(1.5);
    EXPECT_EQ(alertMessage(),
              "The store has not answered yet.\nIf the purchase goes through, your jewels will be "
              "added.");
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));
    EXPECT_TRUE(packsOpen(shop()));
    // Giving up the wait must not close the record, since the late result is credited only against
    // an open one.
    EXPECT_EQ(PurchaseBook::openCount(id(100)), 1) << "the purchase is kept";

    // Leaves the shop, so the result below has to be credited without any page to take it.
    menu()->swithLayer(layerStateSlot, 0);
    StoreSide::result(true, id(100));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before + 100);
    EXPECT_EQ(StoreSide::calls("finishPurchase"), std::vector<std::string>{id(100)});
}

TEST_F(ShopInMenuTest, AnUnstoredPurchaseSaysSoAndIsCreditedWhenTheStoreDeliversItAgain) {
    answerAllPrices();
    const int64_t before = GameModel::getPPValue("Jewel");
    const std::string database = engine::FileUtils::instance().getWritablePath() + "new.db";
    {
        // Held to the end of the block, so writes to the database fail until then. The blocks
        // matter: the retry and the balance checks need the lock to be gone.
        DatabaseLock lock(database);
        ASSERT_TRUE(tapText("5 Jewel Pack"));
        // When the record cannot be written the store is not asked at all, so nobody pays for a
        // purchase the game does not know of.
        EXPECT_TRUE(StoreSide::calls("purchaseItem").empty()) << "not asked unrecorded";
        EXPECT_FALSE(packsOpen(shop())) << "shut under the alert";
        EXPECT_EQ(alertMessage(),
                  "Your progress could not be saved.\nCheck the free space on this "
                  "device and try again.");
    }
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(packsOpen(shop()));

    // The database is free again, so this tap does record the purchase and ask the store.
    ASSERT_TRUE(tapText("5 Jewel Pack"));
    {
        // Now the credit is what fails. The result is neither acknowledged nor shown as a success,
        // and the record stays open.
        DatabaseLock lock(database);
        StoreSide::result(true, id(5));
        runSeconds(0.1);
        EXPECT_EQ(alertMessage(),
                  "Your progress could not be saved.\nCheck the free space on this "
                  "device and try again.");
        EXPECT_EQ(countEffect("System_Alert.wav"), 0) << "no success shown";
        EXPECT_TRUE(StoreSide::calls("finishPurchase").empty()) << "the store keeps it";
    }
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before);
    EXPECT_EQ(PurchaseBook::openCount(id(5)), 1);
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(packsOpen(shop()));

    // The same result once more, as the store repeats what was not acknowledged. The open record
    // lets it through, and this time it is stored and acknowledged.
    StoreSide::result(true, id(5));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before + 5);
    EXPECT_EQ(StoreSide::calls("finishPurchase"), std::vector<std::string>{id(5)});
}

TEST_F(ShopInMenuTest, AFailedPurchaseCreditsNothingAndReopensTheShop) {
    answerAllPrices();
    const int64_t before = GameModel::getPPValue("Jewel");
    ASSERT_TRUE(tapText("1 Jewel Pack"));
    // A failure closes the record too, which is why the success posted further down finds nothing
    // to credit.
    StoreSide::result(false, id(1));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before);
    EXPECT_TRUE(packsOpen(shop()));
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));
    EXPECT_EQ(countEffect("System_Cancel.wav"), 0);

    StoreSide::result(true, id(1));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before) << "the purchase had its one result";
}

TEST_F(ShopInMenuTest, AnUnknownProductAddsNothingAndStillEndsThePurchase) {
    answerAllPrices();
    const int64_t before = GameModel::getPPValue("Jewel");
    // Calls the shop directly, past the bridge and the receiver, so the effect is there at once
    // and no frames are needed.
    shop()->requestPurchase(15);
    // The id belongs to no pack, so there is no amount to credit, yet the purchase must end or the
    // shop would stay shut. The last argument says whether the platform asks for an alert.
    shop()->purchaseResult(true, "other.game.15", false);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before);
    EXPECT_TRUE(packsOpen(shop()));
    EXPECT_EQ(GameController::sharedInstance()->getPurchaseLayer(), nullptr);
}

TEST_F(ShopInMenuTest, WithAnAlertThePurchaseEndsWhenTheAlertIsClosed) {
    answerAllPrices();
    shop()->requestPurchase(5);
    shop()->purchaseResult(true, id(5).c_str(), true);
    EXPECT_EQ(countEffect("System_Alert.wav"), 1);
    // Time alone must not end it; only the OK does.
    runSeconds(0.5);
    EXPECT_FALSE(packsOpen(shop())) << "until OK";
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(packsOpen(shop()));
}

TEST_F(ShopInMenuTest, AResultAfterTheShopClosedIsCreditedOnce) {
    answerAllPrices();
    const int64_t before = GameModel::getPPValue("Jewel");
    ASSERT_TRUE(tapText("50 Jewel Pack"));
    menu()->swithLayer(layerStateSlot, 0);
    // Closing the shop mid-purchase clears both pointers, or the result would be handed to a page
    // that is gone.
    EXPECT_EQ(ZelkInAppPurchaseReciever::sharedInstance()->getDelegate(), nullptr);
    EXPECT_EQ(GameController::sharedInstance()->getPurchaseLayer(), nullptr)
        << "no pointer to the closed shop";

    // Both are delivered in the same run. There is one open record, so the first result uses it up
    // and the second finds none.
    StoreSide::result(true, id(50));
    StoreSide::result(true, id(50));
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before + 50);

    // A new shop registers as the delegate again; a result kept waiting for it would be credited a
    // second time here.
    menu()->swithLayer(layerStatePurchase, 0);
    runSeconds(0.1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before + 50) << "not handed to the next shop";
}

namespace {

// The battle on top, lost: it only counts the continue questions the shop sends back.
class LostBattle : public MainScene {
  public:
    // Calls the plain layer's init instead of MainScene's, so none of the battle's own setup runs.
    static LostBattle* create() {
        auto* battle = new LostBattle();
        return engine::finishCreate(battle, battle->engine::Layer::init());
    }
    // This override and the next go straight to Layer for the same reason: entering the scene must
    // not start a battle.
    void onEnter() override { engine::Layer::onEnter(); }
    void onEnterTransitionDidFinish() override { engine::Layer::onEnterTransitionDidFinish(); }
    // Called when the player leaves the shop by Back; replacing it turns the continue question
    // into a number to check.
    void gameOver() override { ++gameOvers; }

    int gameOvers = 0;

  private:
    LostBattle() = default;
};

// MenuTest for its taps and alert reading; the scene is the bare battle, not the menu.
class ShopInBattleTest : public MenuTest {
  protected:
    // Launches the shell directly and never starts the menu, so menu() and page() are not to be
    // used in these tests.
    void SetUp() override {
        MenuTest::SetUp();
        store.setUp();
        launch(shell);
        battle = LostBattle::create();
        shell.scene->addChild(battle);
        // As the battle's defeat opens it.
        battle->addChild(PurchaseLayer::create(), 8, 16);
        runSeconds(0.1);
        // 16 is the tag given to the shop when it was added; its absence later proves that the
        // shop was closed.
        shop = dynamic_cast<PurchaseLayer*>(battle->getChildByTag(16));
    }
    void TearDown() override {
        store.tearDown();
        MenuTest::TearDown();
    }
    std::string balance() { return labelText(shop, PurchaseLayer::kBalanceTag); }
    // A real tap on the button's place on the screen, not a call of its handler, so a disabled
    // Back menu ignores it as it would for a player.
    void tapBack() {
        engine::Node* back = shop->getChildByTag(PurchaseLayer::kBackMenuTag)
                                 ->getChildByTag(PurchaseLayer::kBackBtnTag);
        tap(engine::WidgetLookup::worldCentre(back));
    }

    TestApplication shell;
    StoreSide store;
    LostBattle* battle = nullptr;
    // Not to be used once Back has closed the shop; from then on look for it through the battle by
    // its tag.
    PurchaseLayer* shop = nullptr;
};

}  // namespace

TEST_F(ShopInBattleTest, OverTheBattleTheShopIsDimmedAndBackAsksAgain) {
    ASSERT_NE(shop, nullptr);
    // The dimming layer must be the first child, so that it lies under the rest of the shop.
    EXPECT_NE(dynamic_cast<engine::LayerColor*>(shop->getChildren().front()), nullptr);
    EXPECT_EQ(shop->getChildByTag(PurchaseLayer::kNoteTag), nullptr);
    ASSERT_NE(shop->getChildByTag(PurchaseLayer::kBackMenuTag), nullptr);
    EXPECT_EQ(StoreSide::calls("getPruchasableItemList").size(), 6u);

    for (int jewels : {1, 5, 15, 50, 100, 250})
        StoreSide::price(id(jewels), "$1");
    runSeconds(0.05);
    // Starts the balance at 0 so that the label and the alert can be compared with exact numbers,
    // 5 and then 6.
    GameModel::setPPValue("Jewel", 0);
    shop->requestPurchase(5);
    tapBack();
    EXPECT_EQ(battle->gameOvers, 0) << "back is shut while the store works";
    StoreSide::result(true, id(5));
    runSeconds(0.05);
    EXPECT_EQ(balance(), "5") << "no status box over the battle: the shop shows the jewels";
    EXPECT_EQ(alertMessage(),
              "Thank you!\nYour jewels have been added.\nYou got 5 jewels.\n"
              "You now have 5.");
    tapBack();
    EXPECT_EQ(battle->gameOvers, 0) << "back is shut under the confirmation";
    ASSERT_TRUE(tapText("OK"));

    // A second purchase in the same shop needs no new price answers.
    shop->requestPurchase(1);
    StoreSide::result(true, id(1));
    runSeconds(0.05);
    EXPECT_EQ(balance(), "6");
    // One jewel takes the singular, where the purchase before it said "5 jewels".
    EXPECT_EQ(alertMessage(),
              "Thank you!\nYour jewels have been added.\nYou got 1 jewel.\n"
              "You now have 6.");
    ASSERT_TRUE(tapText("OK"));

    tapBack();
    // Exactly one: the two taps made while Back was shut were dropped, not saved up for later.
    EXPECT_EQ(battle->gameOvers, 1);
    EXPECT_EQ(battle->getChildByTag(16), nullptr);
    EXPECT_EQ(ZelkInAppPurchaseReciever::sharedInstance()->getDelegate(), nullptr);
}
