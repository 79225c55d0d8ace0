#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelkInAppPurchaseReciever.h"
#include "engine/base/Log.h"

namespace {

class Shop : public ZelkInAppPurchaseRecieverDelegate {
  public:
    void purchaseResult(bool succeeded, const char* productId, bool) override {
        heard.push_back(std::string(succeeded ? "ok " : "no ") + productId);
    }
    void purchaseResultWithReceipt(bool succeeded, const char* productId, bool, const char* receipt,
                                   const char*) override {
        heard.push_back(std::string(succeeded ? "ok " : "no ") + productId + " " + receipt);
    }
    void priceResult(const char* price, const char* productId) override {
        heard.push_back(std::string("price ") + productId + " " + price);
    }
    std::vector<std::string> heard;
};

// The receiver is the process's one; each test uses its own product ids, starts without the
// game's handler and leaves no delegate, handler or kept result behind.
class PurchaseRecieverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reciever_->setUnclaimedHandler(nullptr);
        engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }
    void TearDown() override {
        reciever_->setDelegate(nullptr);
        reciever_->setUnclaimedHandler([](const ZelkInAppPurchaseReciever::Result&) {});
        reciever_->setUnclaimedHandler(nullptr);
        engine::setLogSink(nullptr);
    }
    ZelkInAppPurchaseReciever* reciever_ = ZelkInAppPurchaseReciever::sharedInstance();
    std::vector<std::string> logLines_;
};

TEST_F(PurchaseRecieverTest, OneResultPerRequestedPurchaseIsAccepted) {
    Shop shop;
    reciever_->setDelegate(&shop);
    reciever_->purchaseResult(true, "r1.unasked", false);
    reciever_->expectPurchase("r1.a");
    reciever_->expectPurchase("r1.a");
    reciever_->purchaseResult(true, "r1.a", false);
    reciever_->purchaseResultWithReceipt(false, "r1.a", false, "RCPT", "SIG");
    reciever_->purchaseResult(true, "r1.a", false);
    reciever_->purchaseResult(true, nullptr, false);
    EXPECT_EQ(shop.heard, (std::vector<std::string>{"ok r1.a", "no r1.a RCPT"}));
    EXPECT_EQ(reciever_->getExpectedCount("r1.a"), 0);
    EXPECT_EQ(logLines_.size(), 3u) << "unsolicited, repeated and unnamed results";
    for (const std::string& line : logLines_)
        EXPECT_EQ(line.find("RCPT"), std::string::npos);
}

TEST_F(PurchaseRecieverTest, ASuccessWithNoShopOpenIsKeptForTheNextShop) {
    reciever_->expectPurchase("r2.paid");
    reciever_->expectPurchase("r2.failed");
    reciever_->expectPurchase("r2.receipt");
    reciever_->purchaseResult(true, "r2.paid", false);
    reciever_->purchaseResult(false, "r2.failed", false);
    reciever_->purchaseResultWithReceipt(true, "r2.receipt", false, "RCPT", "SIG");
    reciever_->priceResult("$1", "r2.paid");
    EXPECT_EQ(reciever_->getUnclaimedCount(), 2u) << "the failure charged nothing";

    Shop shop;
    reciever_->setDelegate(&shop);
    EXPECT_EQ(shop.heard, (std::vector<std::string>{"ok r2.paid", "ok r2.receipt RCPT"}));
    EXPECT_EQ(reciever_->getUnclaimedCount(), 0u);
    reciever_->setDelegate(nullptr);
    Shop later;
    reciever_->setDelegate(&later);
    EXPECT_TRUE(later.heard.empty()) << "handed on once";
}

TEST_F(PurchaseRecieverTest, ARegisteredHandlerTakesUnclaimedPurchasesInsteadOfTheNextShop) {
    reciever_->expectPurchase("r3.kept");
    reciever_->purchaseResult(true, "r3.kept", false);
    std::vector<std::string> credited;
    reciever_->setUnclaimedHandler([&](const ZelkInAppPurchaseReciever::Result& result) {
        credited.push_back(result.productId);
    });
    EXPECT_EQ(credited, std::vector<std::string>{"r3.kept"});

    reciever_->expectPurchase("r3.late");
    reciever_->purchaseResult(true, "r3.late", false);
    reciever_->purchaseResult(true, "r3.late", false);
    EXPECT_EQ(credited, (std::vector<std::string>{"r3.kept", "r3.late"}));

    Shop shop;
    reciever_->setDelegate(&shop);
    EXPECT_TRUE(shop.heard.empty());
}

}  // namespace
