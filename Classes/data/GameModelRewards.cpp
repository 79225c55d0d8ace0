/*
 * Pays out rewards in jewels, each in one transaction, so that the balance and the mark that the
 * reward is taken change together or not at all. A public method hands payInOneTransaction a
 * function that reads what is due with selectInteger and then calls credit. An empty optional from
 * that function rolls back; any number, 0 included, goes on to the commit. The caller gets 0 both
 * for nothing due and for a failure.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AppToAppManager.h"
#include "GameModel.h"
#include "PlayerParameterManager.h"
#include "PresentManager.h"
#include "ZelkBaseEntity.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

// What a payment does inside its transaction: the jewels to pay, or nothing when there is
// nothing to pay or a statement failed (then nothing is written).
using Payment = std::function<std::optional<int64_t>(ZelkBaseManager*)>;

// All three tables live in the one database file, so one connection covers them.
int64_t payInOneTransaction(const Payment& payment) {
    PlayerParameterManager* manager = PlayerParameterManager::create();
    if (!manager->beginTransaction())
        return 0;
    std::optional<int64_t> paid = payment(manager);
    // A failed commit can leave the transaction open, so it is rolled back as well.
    if (!paid || !manager->commitTransaction()) {
        manager->rollbackTransaction();
        return 0;
    }
    return *paid;
}

// The first column of the first row, if there is one.
std::optional<int64_t> selectInteger(ZelkBaseManager* manager, const std::string& sql,
                                     const std::vector<std::string>& values) {
    auto* row = manager->sqlPrepare(sql, values)->at<ZelkBaseEntity>(0);
    // A missing row is told apart from a stored null: the first gives an empty optional, the
    // second 0.
    if (!row || row->allKeys().empty())
        return std::nullopt;
    engine::String* value = row->stringForKey(row->allKeys().front());
    return value ? value->int64Value() : 0;
}

// Adds the jewels and runs the statement that clears the reward's flag.
std::optional<int64_t> credit(ZelkBaseManager* manager, int64_t jewels, const std::string& clearSql,
                              const std::vector<std::string>& clearValues) {
    if (!manager->sqlExecWithValues(clearSql, clearValues))
        return std::nullopt;
    // The mark is already cleared here and 0 still commits, so a reward without jewels counts as
    // taken.
    if (jewels <= 0)
        return 0;
    // The amount is passed as text, which SQLite's + turns into a number: 100 plus '5' stores 105.
    if (!manager->sqlExecWithValues(
            "update PlayerParameter set value = value + ? where name = 'Jewel'",
            {std::to_string(jewels)}))
        return std::nullopt;
    return jewels;
}

}  // namespace

// A payment sets the stored amount to 0, so a second call finds 0 and pays nothing.
int64_t GameModel::payPushPresent() {
    return payInOneTransaction([](ZelkBaseManager* manager) -> std::optional<int64_t> {
        std::optional<int64_t> jewels = selectInteger(
            manager, "select value from PlayerParameter where name = 'PushPresent'", {});
        if (!jewels)
            return std::nullopt;
        return credit(manager, *jewels,
                      "update PlayerParameter set value = 0 where name = 'PushPresent'", {});
    });
}

int64_t GameModel::payPresent(const std::string& presentId) {
    // The result is not used; the call lets the manager set up the Present table before the
    // transaction queries it.
    PresentManager::create();
    return payInOneTransaction([&presentId](ZelkBaseManager* manager) -> std::optional<int64_t> {
        // The flag in the condition makes a second payment find no row. Should several rows share
        // the id, the first one's amount is paid and the update clears them all.
        std::optional<int64_t> jewels = selectInteger(
            manager,
            "select presentNum from Present where presentId = ? and presentGettableFlag = 1",
            {presentId});
        if (!jewels)
            return std::nullopt;
        return credit(manager, *jewels,
                      "update Present set presentGettableFlag = 0 where presentId = ?",
                      {presentId});
    });
}

int64_t GameModel::payAppToApp(const std::string& appName) {
    AppToAppManager::create();
    return payInOneTransaction([&appName](ZelkBaseManager* manager) -> std::optional<int64_t> {
        std::optional<int64_t> jewels = selectInteger(
            manager, "select presentNum from AppToApp where name = ? and gettableFlag = 1",
            {appName});
        if (!jewels)
            return std::nullopt;
        return credit(manager, *jewels, "update AppToApp set gettableFlag = 0 where name = ?",
                      {appName});
    });
}

int64_t GameModel::payInvitation(int64_t jewels) {
    return payInOneTransaction([jewels](ZelkBaseManager* manager) -> std::optional<int64_t> {
        std::optional<int64_t> invited = selectInteger(
            manager, "select value from PlayerParameter where name = 'Invitation'", {});
        // Invitation goes from 0 to 1 with the first payment; at 1, or with no row, nothing is
        // paid.
        if (!invited || *invited != 0)
            return std::nullopt;
        return credit(manager, jewels,
                      "update PlayerParameter set value = 1 where name = 'Invitation'", {});
    });
}
