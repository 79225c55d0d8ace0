/*
 * Pays or closes server rewards, each inside one database transaction. The public methods each
 * wrap their work in a lambda for payInOneTransaction(), which opens the scope, runs the lambda
 * and commits; an empty optional from the lambda keeps the commit from being reached. Paying
 * lambdas look up the amount or the flag with selectInteger(), then credit() clears the flag and
 * raises "Jewel". Where a claim asked for the reward, ClaimBook closes it in the same scope. A
 * result of 0 is a success too and is committed, so a claim stays closed even when nothing was
 * due.
 */
#include "data/RewardPayments.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/AppToAppManager.h"
#include "data/ClaimBook.h"
#include "data/GameModel.h"
#include "data/PlayerKey.h"
#include "data/PlayerParameterManager.h"
#include "data/PresentManager.h"
#include "data/ServerClaimManager.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "kit/DatabaseTransaction.h"
#include "kit/ZelkBaseEntity.h"

namespace {

// What a payment does inside its transaction: the jewels paid (0 for nothing to pay), or
// nothing when a statement failed (then nothing is written).
using Payment = std::function<std::optional<int64_t>(ZelkBaseManager*)>;

// All the tables live in the one database file, so one transaction covers them.
std::optional<int64_t> payInOneTransaction(const Payment& payment) {
    // Made before the scope, so a missing table is not created inside it.
    PlayerParameterManager::create();
    ServerClaimManager::create();
    DatabaseTransaction transaction(GameModel::kDatabaseFileName);
    if (!transaction.isOpen())
        return std::nullopt;
    // The payment's statements all run through this one manager, although some of them touch
    // Present or AppToApp.
    std::optional<int64_t> paid = payment(PlayerParameterManager::create());
    // An empty result skips the commit, while 0 goes on to it. A failed commit also comes back as
    // nothing, so no caller is told of jewels that were not stored.
    if (!paid || !transaction.commit())
        return std::nullopt;
    return paid;
}

// The first column of the first row; 0 when there is no row, nothing when the query failed.
std::optional<int64_t> selectInteger(ZelkBaseManager* manager, const std::string& sql,
                                     const std::vector<std::string>& values, bool& found) {
    engine::Array* rows = manager->sqlPrepare(sql, values);
    auto* row = rows->at<ZelkBaseEntity>(0);
    // Tells a stored 0 from a missing row, since both return 0.
    found = row && !row->allKeys().empty();
    if (!found)
        return 0;
    engine::String* value = row->stringForKey(row->allKeys().front());
    return value ? value->int64Value() : 0;
}

// Runs the statement that clears the reward's flag and adds the jewels.
std::optional<int64_t> credit(ZelkBaseManager* manager, int64_t jewels, const std::string& clearSql,
                              const std::vector<std::string>& clearValues) {
    // The flag is cleared first, even when jewels is 0 or below; the early return then leaves
    // "Jewel" alone. With 30 jewels and a balance of 100, the second statement stores 130.
    if (!manager->sqlExecWithValues(clearSql, clearValues))
        return std::nullopt;
    if (jewels <= 0)
        return 0;
    if (!manager->sqlExecWithValues("update PlayerParameter set value = value + ? where name = ?",
                                    {std::to_string(jewels), PlayerKeys::kJewel.name()}))
        return std::nullopt;
    return jewels;
}

}  // namespace

std::optional<int64_t> RewardPayments::payPushPresent() {
    return payInOneTransaction([](ZelkBaseManager* manager) -> std::optional<int64_t> {
        // The amount announced when the claim was sent: a check answered since may have
        // cleared "PushPresent" for the very present this claim received.
        std::optional<ClaimBook::Claim> claim = ClaimBook::findKind(ClaimBook::kPushPresent);
        bool found = false;
        std::optional<int64_t> jewels =
            selectInteger(manager, "select value from PlayerParameter where name = ?",
                          {PlayerKeys::kPushPresent.name()}, found);
        // An open claim's amount replaces the stored one: with a claim of 30 and "PushPresent"
        // already back at 0, 30 is paid. The claim is looked up before close() settles it.
        if (claim)
            jewels = claim->jewels;
        if (!jewels || !ClaimBook::close(manager, ClaimBook::kPushPresent, nullptr))
            return std::nullopt;
        return credit(manager, *jewels, "update PlayerParameter set value = 0 where name = ?",
                      {PlayerKeys::kPushPresent.name()});
    });
}

std::optional<int64_t> RewardPayments::payPresent(const std::string& presentId) {
    // The lambda queries Present, so its manager is made before the scope opens.
    PresentManager::create();
    return payInOneTransaction([&presentId](ZelkBaseManager* manager) -> std::optional<int64_t> {
        // The claim is closed whether or not the present is still due. If the flag is already 0,
        // no row matches, and the 0 returned below lets the closing commit.
        if (!ClaimBook::close(manager, ClaimBook::kPresent, &presentId))
            return std::nullopt;
        bool found = false;
        std::optional<int64_t> jewels = selectInteger(
            manager,
            "select presentNum from Present where presentId = ? and presentGettableFlag = 1",
            {presentId}, found);
        if (!jewels || !found)
            return jewels;
        return credit(manager, *jewels,
                      "update Present set presentGettableFlag = 0 where presentId = ?",
                      {presentId});
    });
}

bool RewardPayments::refusePresent(const std::string& presentId) {
    PresentManager::create();
    return payInOneTransaction([&presentId](ZelkBaseManager* manager) -> std::optional<int64_t> {
               if (!ClaimBook::close(manager, ClaimBook::kPresent, &presentId) ||
                   !manager->sqlExecWithValues(
                       "update Present set presentGettableFlag = 0 where presentId = ?",
                       {presentId}))
                   return std::nullopt;
               // 0 stands for success here, which has_value() turns into true; no jewels are
               // added.
               return 0;
           })
        .has_value();
}

// No claim is closed here: gettableFlag alone stops a second payment, because once it is 0 the
// select finds no row.
std::optional<int64_t> RewardPayments::payAppToApp(const std::string& appName) {
    AppToAppManager::create();
    return payInOneTransaction([&appName](ZelkBaseManager* manager) -> std::optional<int64_t> {
        bool found = false;
        std::optional<int64_t> jewels = selectInteger(
            manager, "select presentNum from AppToApp where name = ? and gettableFlag = 1",
            {appName}, found);
        if (!jewels || !found)
            return jewels;
        return credit(manager, *jewels, "update AppToApp set gettableFlag = 0 where name = ?",
                      {appName});
    });
}

std::optional<int64_t> RewardPayments::payInvitation(int64_t jewels) {
    return payInOneTransaction([jewels](ZelkBaseManager* manager) -> std::optional<int64_t> {
        if (!ClaimBook::close(manager, ClaimBook::kInvitation, nullptr))
            return std::nullopt;
        bool found = false;
        std::optional<int64_t> invited =
            selectInteger(manager, "select value from PlayerParameter where name = ?",
                          {PlayerKeys::kInvitation.name()}, found);
        // A missing row or a value other than 0 pays nothing, yet returns 0 so that the claim's
        // closing is still committed. After a first payment the value is 1, so a second call ends
        // here.
        if (!invited || !found || *invited != 0)
            return invited ? std::optional<int64_t>(0) : std::nullopt;
        return credit(manager, jewels, "update PlayerParameter set value = 1 where name = ?",
                      {PlayerKeys::kInvitation.name()});
    });
}

bool RewardPayments::giveUpClaim(const std::string& kind, const std::string& key) {
    return payInOneTransaction([&kind, &key](ZelkBaseManager* manager) -> std::optional<int64_t> {
               // The key's address is passed even for an empty key, unlike the nullptr given for
               // push-present and invitation claims.
               if (!ClaimBook::close(manager, kind, &key))
                   return std::nullopt;
               return 0;
           })
        .has_value();
}
