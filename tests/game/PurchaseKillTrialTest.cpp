#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "DatabaseFiles.h"
#include "FreshDataDirTest.h"
#include "data/GameModel.h"
#include "data/PurchaseBook.h"
#include "engine/platform/PlatformBridge.h"
#include "kit/ZelkInAppPurchaseReciever.h"
#include "menu/JewelPack.h"
#include "support/WriteKillTrial.h"

namespace {

// The store's side of the trial: what it was asked is appended to a file, which outlives
// the killed child, so the parent knows whether the store charged and was acknowledged.
class MarkingStore : public engine::PlatformTransport {
  public:
    explicit MarkingStore(std::filesystem::path marks) : marks_(std::move(marks)) {}
    engine::PlatformResult callStatic(const engine::PlatformCall& call) override {
        if (call.method == "purchaseItem" || call.method == "finishPurchase")
            std::ofstream(marks_, std::ios::app) << call.method << "\n";
        return {};
    }
    void declareNative(const engine::NativeDeclaration&) override {}

  private:
    std::filesystem::path marks_;
};

class PurchaseKillTrialTest : public FreshDataDirTest {
  protected:
    void SetUp() override {
        FreshDataDirTest::SetUp();
        saved_ = engine::PlatformBridge::instance().getTransport();
        engine::PlatformBridge::instance().setTransport(std::make_shared<MarkingStore>(marks()));
        JewelPack::settlePurchases();
    }
    void TearDown() override {
        ZelkInAppPurchaseReciever::sharedInstance()->setSettler(nullptr);
        engine::PlatformBridge::instance().setTransport(saved_);
        FreshDataDirTest::TearDown();
    }
    std::filesystem::path marks() const { return dataDir() / "store-marks.txt"; }
    std::string marked() const {
        std::ifstream in(marks());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    std::shared_ptr<engine::PlatformTransport> saved_;
};

}  // namespace

// The game is killed at each write of a purchase in turn: recording it, crediting it, and
// their commits. At the next start the store delivers the result again unless it was
// acknowledged, and the pack is credited exactly once; a delivery after that adds nothing.
TEST_F(PurchaseKillTrialTest, AKilledPurchaseIsCreditedExactlyOnceWhenTheStoreDeliversItAgain) {
    namespace fs = std::filesystem;
    const std::string id = JewelPack::productId(5);
    ASSERT_EQ(JewelPack::jewelsOf(id), 5);
    const int64_t before = GameModel::getPPValue("Jewel");
    const fs::path database = databasePath();
    const fs::path saved = dataDir() / "before.db";
    copyDatabase(database, saved);
    ZelkInAppPurchaseReciever* reciever = ZelkInAppPurchaseReciever::sharedInstance();

    int killedRuns = 0;
    int redelivered = 0;
    bool finished = false;
    for (int write = 1; !finished && write < 50; ++write) {
        restoreDatabase(saved, database);
        fs::remove(marks());
        WriteKillTrial trial = WriteKillTrial::run(write, [&] {
            if (JewelPack::buy(5))
                reciever->purchaseResult(true, id.c_str(), false);
        });
        ASSERT_TRUE(trial.killed || trial.finished) << "write " << write;
        finished = trial.finished;
        killedRuns += trial.killed ? 1 : 0;

        // The next start: the store delivers what it charged for and was not told of.
        const std::string marks = marked();
        const bool charged = marks.find("purchaseItem") != std::string::npos;
        const bool acknowledged = marks.find("finishPurchase") != std::string::npos;
        if (charged && !acknowledged) {
            reciever->purchaseResult(true, id.c_str(), false);
            ++redelivered;
        }
        EXPECT_EQ(GameModel::getPPValue("Jewel"), before + (charged ? 5 : 0))
            << "killed at write " << write;
        EXPECT_EQ(PurchaseBook::openCount(id), 0) << "killed at write " << write;
        // And once more, as a store that repeats itself would.
        reciever->purchaseResult(true, id.c_str(), false);
        EXPECT_EQ(GameModel::getPPValue("Jewel"), before + (charged ? 5 : 0))
            << "repeated after write " << write;
    }
    EXPECT_TRUE(finished);
    // The record, its commit, the record's closing, the jewels, and their commit.
    EXPECT_GE(killedRuns, 5);
    EXPECT_GE(redelivered, 3);
    std::printf("purchase kill trials: %d killed, %d delivered again at the next start\n",
                killedRuns, redelivered);
}
