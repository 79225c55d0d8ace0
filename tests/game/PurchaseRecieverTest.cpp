/*
 * Feeds purchase and price results to the one shared receiver and checks where each ends up. A
 * result goes to the settler first; the Settlement it returns decides whether the delegate hears
 * of it and whether the store gets a finishPurchase call. Shop records what the delegate hears,
 * while NoStore takes the platform's place, so acknowledgements are read from the bridge's call
 * log. The fixture puts transport and log sink in place before a test and removes what the test
 * left in the shared objects afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "kit/PlatformClasses.h"
#include "kit/ZelkInAppPurchaseReciever.h"

namespace {

using Settlement = ZelkInAppPurchaseReciever::Settlement;

// Turns each callback into one line of text, so a single vector comparison checks content, order
// and number of calls together.
class Shop : public ZelkInAppPurchaseRecieverDelegate {
  public:
    // A result reads "ok p.credited" or "no p.ended". The flag in third place is left out, so
    // these tests say nothing about it. productId is appended as a C string and must not be null.
    void purchaseResult(bool succeeded, const char* productId, bool) override {
        heard.push_back(std::string(succeeded ? "ok " : "no ") + productId);
    }
    // The receipt follows the id as an extra word, which keeps such an entry distinct from a plain
    // result.
    void purchaseResultWithReceipt(bool succeeded, const char* productId, bool, const char* receipt,
                                   const char*) override {
        heard.push_back(std::string(succeeded ? "ok " : "no ") + productId + " " + receipt);
    }
    void priceResult(const char* price, const char* productId) override {
        heard.push_back(std::string("price ") + productId + " " + price);
    }
    std::vector<std::string> heard;
};

// Answers with a default result and keeps no record, since acknowledged() reads the bridge's own
// log.
class NoStore : public engine::PlatformTransport {
  public:
    engine::PlatformResult callStatic(const engine::PlatformCall&) override { return {}; }
    void declareNative(const engine::NativeDeclaration&) override {}
};

// The receiver is the process's one; each test leaves no delegate or settler behind.
class PurchaseRecieverTest : public ::testing::Test {
  protected:
    // The bridge is shared, so its old transport is kept for TearDown() and its call log emptied;
    // entries from an earlier test would otherwise count as acknowledgements here.
    void SetUp() override {
        saved_ = engine::PlatformBridge::instance().getTransport();
        engine::PlatformBridge::instance().setTransport(std::make_shared<NoStore>());
        engine::PlatformBridge::instance().clearCallLog();
        engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }
    // Delegate and settler refer to locals of the test body, which are gone by now, and the sink
    // captures this fixture. Left in place, they would dangle when the next test uses the shared
    // objects.
    void TearDown() override {
        reciever_->setDelegate(nullptr);
        reciever_->setSettler(nullptr);
        engine::setLogSink(nullptr);
        engine::PlatformBridge::instance().setTransport(saved_);
    }
    // The products acknowledged to the store, in order.
    static std::vector<std::string> acknowledged() {
        std::vector<std::string> ids;
        // Other logged calls are skipped. The product id is the first argument and has to be held
        // as a std::string, or std::get throws.
        for (const engine::PlatformCall& call : engine::PlatformBridge::instance().getCallLog())
            if (call.classPath == PlatformClasses::kInAppPurchase &&
                call.method == "finishPurchase")
                ids.push_back(std::get<std::string>(call.arguments[0]));
        return ids;
    }

    ZelkInAppPurchaseReciever* reciever_ = ZelkInAppPurchaseReciever::sharedInstance();
    std::vector<std::string> logLines_;
    std::shared_ptr<engine::PlatformTransport> saved_;
};

TEST_F(PurchaseRecieverTest, EveryResultIsSettledFirstAndOnlyCreditedOnesAreAcknowledged) {
    // One id for each verdict, so the expected lists below can be read off this table.
    const std::map<std::string, Settlement> book = {{"p.credited", Settlement::Credited},
                                                    {"p.ended", Settlement::Ended},
                                                    {"p.repeated", Settlement::Repeated},
                                                    {"p.refused", Settlement::Refused},
                                                    {"p.notstored", Settlement::NotStored}};
    std::vector<std::string> settled;
    reciever_->setSettler([&](bool succeeded, const std::string& id) {
        settled.push_back(std::string(succeeded ? "ok " : "no ") + id);
        auto entry = book.find(id);
        return entry == book.end() ? Settlement::Refused : entry->second;
    });
    Shop shop;
    reciever_->setDelegate(&shop);
    reciever_->purchaseResult(true, "p.credited", false);
    reciever_->purchaseResult(false, "p.ended", false);
    reciever_->purchaseResult(true, "p.repeated", false);
    reciever_->purchaseResultWithReceipt(true, "p.refused", false, "RCPT", "SIG");
    reciever_->purchaseResultWithReceipt(true, "p.notstored", false, "RCPT", "SIG");
    // The null id reaches the settler as an empty string, hence the last settled entry "ok ". The
    // book has no such id, so it is refused, and neither shop nor store hears of it.
    reciever_->purchaseResult(true, nullptr, false);

    EXPECT_EQ(settled, (std::vector<std::string>{"ok p.credited", "no p.ended", "ok p.repeated",
                                                 "ok p.refused", "ok p.notstored", "ok "}));
    // The shop hears no success that could not be stored (the settler says so instead).
    EXPECT_EQ(shop.heard, (std::vector<std::string>{"ok p.credited", "no p.ended"}));
    // The repeat is acknowledged again so the store stops; what was not stored is not, so
    // the store delivers it again.
    EXPECT_EQ(acknowledged(), (std::vector<std::string>{"p.credited", "p.repeated"}));
    // The two calls with a receipt passed "RCPT", so a log line that quotes a receipt would fail
    // here.
    for (const std::string& line : logLines_)
        EXPECT_EQ(line.find("RCPT"), std::string::npos) << line;
}

TEST_F(PurchaseRecieverTest, WithoutASettlerEveryResultIsRefusedAndPricesStillReachTheShop) {
    Shop shop;
    reciever_->setDelegate(&shop);
    // With nobody to settle it, the success is neither passed to the shop nor acknowledged; a
    // single log line is its one trace.
    reciever_->purchaseResult(true, "p.any", false);
    reciever_->priceResult("$1", "p.any");
    EXPECT_EQ(shop.heard, std::vector<std::string>{"price p.any $1"});
    EXPECT_TRUE(acknowledged().empty());
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("no purchase waits for"), std::string::npos);

    reciever_->setDelegate(nullptr);
    reciever_->priceResult("$1", "p.any");
    EXPECT_EQ(shop.heard.size(), 1u) << "dropped with no shop open";
}

}  // namespace
