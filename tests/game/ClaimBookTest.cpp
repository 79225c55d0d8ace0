/*
 * Follows one push-present claim from opening to payment: the amount written in the claim, not the
 * current PushPresent value, is what gets paid, and paying removes the claim.
 */
#include <gtest/gtest.h>

#include "FreshDataDirTest.h"
#include "data/ClaimBook.h"
#include "data/GameModel.h"

namespace {

using ClaimBookTest = FreshDataDirTest;

TEST_F(ClaimBookTest, AClaimIsOpenedOnceCountsItsSendsAndIsClosedWithItsPayment) {
    GameModel::setPPValue("PushPresent", 30);
    ASSERT_TRUE(ClaimBook::open(ClaimBook::kPushPresent, "", 30));
    ASSERT_TRUE(ClaimBook::open(ClaimBook::kPushPresent, "", 99)) << "the open one stays";
    ASSERT_TRUE(ClaimBook::noteSend(ClaimBook::kPushPresent, ""));
    ASSERT_TRUE(ClaimBook::noteSend(ClaimBook::kPushPresent, ""));
    std::optional<ClaimBook::Claim> claim = ClaimBook::find(ClaimBook::kPushPresent, "");
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->jewels, 30);
    EXPECT_EQ(claim->sends, 2);
    EXPECT_EQ(ClaimBook::openClaims().size(), 1u);

    // A check meanwhile found nothing pending: the claim still pays what it was sent for.
    GameModel::setPPValue("PushPresent", 0);
    // Payment is measured as a difference, so the test does not depend on the starting purse.
    const int64_t before = GameModel::getPPValue("Jewel");
    EXPECT_EQ(GameModel::payPushPresent(), 30);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), before + 30);
    EXPECT_FALSE(ClaimBook::find(ClaimBook::kPushPresent, ""));
    // With the claim gone and PushPresent at 0, nothing is left to pay.
    EXPECT_EQ(GameModel::payPushPresent(), 0) << "once";
}

}  // namespace
