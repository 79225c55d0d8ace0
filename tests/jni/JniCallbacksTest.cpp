/*
 * Follows answers from the Java side back into the game: prices, purchases, receipts and rewarded
 * videos. A test starts a request or calls a Java answer method, then runs the game thread, since
 * answers are delivered only there. Purchase answers pass the settler, whose verdict decides
 * whether the shop delegate hears of them and whether the store gets an acknowledgement. The
 * recording classes turn each callback into one line of text, so order, arguments and repeats are
 * compared at once.
 */
#include <map>
#include <string>
#include <vector>

#include "JniBridgeTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "kit/ZelkAdLauncher.h"
#include "kit/ZelkInAppPurchaseLauncher.h"
#include "kit/ZelkInAppPurchaseReciever.h"

namespace {

using JniCallbacks = JniBridgeTest;

// JNI descriptors have to match the Java declaration exactly: Z is a boolean, each
// Ljava/lang/String; a string and the final V a void return.
const char* const kAnswer = "(ZLjava/lang/String;)V";
const char* const kAnswerWithReceipt = "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* const kStore = "Zelk/InAppPurchase/ZelkInAppPurchase";

class RecordingShop : public ZelkInAppPurchaseRecieverDelegate {
  public:
    void purchaseResult(bool succeeded, const char* productId, bool showAlert) override {
        // The alert flag becomes a suffix, so an expected "ok kavosta.jewel.50" also checks that
        // showAlert was false.
        heard.push_back(std::string(succeeded ? "ok " : "no ") + productId +
                        (showAlert ? " alert" : ""));
    }
    void purchaseResultWithReceipt(bool succeeded, const char* productId, bool, const char* receipt,
                                   const char* signature) override {
        heard.push_back(std::string(succeeded ? "ok " : "no ") + productId + " " + receipt + " " +
                        signature);
    }
    void priceResult(const char* price, const char* productId) override {
        // The product comes first here, although the callback passes the price first.
        heard.push_back(std::string("price ") + productId + " " + price);
    }
    std::vector<std::string> heard;
};

// It is an engine::Node because the ad launcher retains its target, and the tests watch that
// through the reference count.
class VideoWatcher : public engine::Node {
  public:
    void rewarded(bool flag) { heard.push_back(flag ? "rewarded" : "not rewarded"); }
    void finished(bool flag) { heard.push_back(flag ? "completed" : "cut short"); }
    std::vector<std::string> heard;
};

TEST_F(JniCallbacks, APriceAnswerFromAPlatformThreadReachesTheShopInUtf8) {
    RecordingShop shop;
    ZelkInAppPurchaseReciever::sharedInstance()->setDelegate(&shop);
    ZelkInAppPurchaseLauncher::requestPurchasePrice("kavosta.jewel.15");
    EXPECT_TRUE(shop.heard.empty()) << "answers wait for the game thread";
    runGameThread();
    // The price holds a two-byte and a four-byte UTF-8 character, so a wrong encoding changes the
    // bytes. The literal is split after \xA5 because a hex escape takes in every hex digit that
    // follows, and would swallow the 120.
    EXPECT_EQ(shop.heard, std::vector<std::string>{"price kavosta.jewel.15 \xC2\xA5"
                                                   "120 \xF0\x9F\x8D\xA3"});
}

// The game's book of purchases, as far as the bridge sees it: one open purchase per
// requestPurchase, credited by the first success for it.
class PurchaseCounter {
  public:
    void install() {
        // The settler captures this, so the counter must outlive every answer that is delivered
        // while it is installed.
        ZelkInAppPurchaseReciever::sharedInstance()->setSettler([this](bool succeeded,
                                                                       const std::string& id) {
            using Settlement = ZelkInAppPurchaseReciever::Settlement;
            // With nothing open, a success for an id credited before is Repeated; a failure, or an
            // id never credited, is Refused. Ids not seen before start at zero through operator[].
            if (open[id] == 0)
                return credited[id] > 0 && succeeded ? Settlement::Repeated : Settlement::Refused;
            // Success and failure both close the purchase, but only success credits it. After one
            // buy, the first success takes open from 1 to 0 and credited from 0 to 1, and a second
            // success finds open at 0 and is Repeated.
            --open[id];
            credited[id] += succeeded ? 1 : 0;
            return succeeded ? Settlement::Credited : Settlement::Ended;
        });
    }
    void buy(const std::string& id) {
        // Counted before the request goes out, so its answer cannot find the book still at zero.
        ++open[id];
        ZelkInAppPurchaseLauncher::requestPurchase(id);
    }
    std::map<std::string, int> open;
    std::map<std::string, int> credited;
};

TEST_F(JniCallbacks, APurchaseIsCreditedOnceAndAcknowledgedToTheStoreAfterwards) {
    PurchaseCounter book;
    book.install();
    RecordingShop shop;
    ZelkInAppPurchaseReciever::sharedInstance()->setDelegate(&shop);
    book.buy("kavosta.jewel.50");
    java(kStore, "answer", kAnswer, {true, std::string("kavosta.jewel.50")});
    runGameThread();
    EXPECT_EQ(shop.heard, std::vector<std::string>{"ok kavosta.jewel.50"});
    EXPECT_EQ(book.credited["kavosta.jewel.50"], 1);

    // The store repeats itself (acknowledged again), and answers a purchase nobody asked for.
    java(kStore, "answer", kAnswer, {true, std::string("kavosta.jewel.50")});
    // This id was never bought, so open and credited are both 0 and the settler refuses it.
    java(kStore, "answer", kAnswer, {true, std::string("kavosta.jewel.250")});
    runGameThread();
    // Neither the repeat nor the refused answer is passed on to the shop.
    EXPECT_EQ(shop.heard.size(), 1u);
    EXPECT_EQ(book.credited["kavosta.jewel.50"], 1);
    // One request and two acknowledgements: one for the credit, one for the repeat. The refused
    // jewel.250 gets none, so the store is not told that it was delivered.
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"ZelkInAppPurchase.purchaseItem kavosta.jewel.50",
                                        "ZelkInAppPurchase.finishPurchase kavosta.jewel.50",
                                        "ZelkInAppPurchase.finishPurchase kavosta.jewel.50"}));

    // With no shop open the success is credited just the same.
    ZelkInAppPurchaseReciever::sharedInstance()->setDelegate(nullptr);
    book.buy("kavosta.jewel.100");
    java(kStore, "answer", kAnswer, {true, std::string("kavosta.jewel.100")});
    runGameThread();
    EXPECT_EQ(book.credited["kavosta.jewel.100"], 1);
    EXPECT_EQ(takeCalls().back(), "ZelkInAppPurchase.finishPurchase kavosta.jewel.100");
    EXPECT_FALSE(exceptionPending());
}

TEST_F(JniCallbacks, AReceiptReachesTheShopButNeverTheLog) {
    PurchaseCounter book;
    book.install();
    RecordingShop shop;
    ZelkInAppPurchaseReciever::sharedInstance()->setDelegate(&shop);
    book.buy("kavosta.jewel.5");
    java(kStore, "answerWithReceipt", kAnswerWithReceipt,
         {true, std::string("kavosta.jewel.5"), std::string("RECEIPT-77"), std::string("SIG-9")});
    // The second, identical answer makes the receiver log something. Without it the search below
    // would have no lines to look through and would prove nothing.
    java(kStore, "answerWithReceipt", kAnswerWithReceipt,
         {true, std::string("kavosta.jewel.5"), std::string("RECEIPT-77"), std::string("SIG-9")});
    runGameThread();
    EXPECT_EQ(shop.heard, std::vector<std::string>{"ok kavosta.jewel.5 RECEIPT-77 SIG-9"});
    ASSERT_FALSE(logLines_.empty()) << "the repeat is logged";
    for (const std::string& line : logLines_)
        EXPECT_EQ(line.find("RECEIPT-77"), std::string::npos) << line;
}

TEST_F(JniCallbacks, ARewardedVideoCallsBackItsPendingRequestAndReleasesIt) {
    auto* watcher = new VideoWatcher();
    unsigned references = watcher->getReferenceCount();
    ZelkAdLauncher::showMovieRewards(watcher, zelkAdCallback(&VideoWatcher::rewarded),
                                     zelkAdCallback(&VideoWatcher::finished));
    EXPECT_GT(watcher->getReferenceCount(), references) << "retained while pending";
    EXPECT_TRUE(watcher->heard.empty());
    runGameThread();
    // References handed to the autorelease pool are given up only when it drains, so the count is
    // compared after that.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(watcher->heard, (std::vector<std::string>{"rewarded", "completed"}));
    EXPECT_EQ(ZelkAdLauncher::getPendingRequest(), nullptr);
    EXPECT_EQ(watcher->getReferenceCount(), references);

    // With nothing pending the callbacks do nothing.
    java("Zelk/AdKit/ZelkAdKit", "answerVideo", "(ZZ)V", {false, false});
    runGameThread();
    // A delivered answer would have added "not rewarded" and "cut short", making four entries.
    EXPECT_EQ(watcher->heard.size(), 2u);
    // Gives up the test's own reference from new; the launcher has already dropped its own.
    watcher->release();
}

TEST_F(JniCallbacks, ARequestWithoutAnIncentiveCallbackIsStillEndedAndReleased) {
    auto* watcher = new VideoWatcher();
    // Only the finishing callback is given, so the request has to be ended without the reward
    // step.
    ZelkAdLauncher::showMovieRewards(watcher, nullptr, zelkAdCallback(&VideoWatcher::finished));
    runGameThread();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(watcher->heard, std::vector<std::string>{"completed"});
    // One is the creator's reference alone, so the request holds nothing any more.
    EXPECT_EQ(watcher->getReferenceCount(), 1u);
    watcher->release();
    takeCalls();
}

}  // namespace
