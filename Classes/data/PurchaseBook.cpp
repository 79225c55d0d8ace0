/*
 * Keeps a ledger of store purchases, so that each recorded purchase is credited at most once.
 * record adds an open row before the store is asked; settle later closes one open row as credited
 * or ended and adds the jewels in the same transaction. openCount tells how many purchases of a
 * product still await their result.
 */
#include "data/PurchaseBook.h"

#include <optional>
#include <vector>

#include "data/GameModel.h"
#include "data/PlayerKey.h"
#include "data/PlayerParameterManager.h"
#include "data/StorePurchase.h"
#include "data/StorePurchaseManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "kit/DatabaseTransaction.h"
#include "kit/ZelkBaseEntity.h"

namespace {

// Reads the first column of a query's first row; empty when there is no row, no column or no
// value. The queries passed here select a single column, so the first key is the wanted one.
std::optional<int64_t> firstInteger(ZelkBaseManager* manager, const std::string& sql,
                                    const std::vector<std::string>& values) {
    auto* row = manager->sqlPrepare(sql, values)->at<ZelkBaseEntity>(0);
    if (!row || row->allKeys().empty())
        return std::nullopt;
    engine::String* value = row->stringForKey(row->allKeys().front());
    return value ? std::optional<int64_t>(value->int64Value()) : std::nullopt;
}

std::string text(int64_t value) {
    return std::to_string(value);
}

}  // namespace

// Must succeed before the store is asked: settle credits nothing without an open row. Buying the
// same product again adds another row.
bool PurchaseBook::record(const std::string& productId) {
    StorePurchaseManager* manager = StorePurchaseManager::create();
    if (manager->sqlExecWithValues("insert into StorePurchase (productId, state) values (?, ?)",
                                   {productId, text(StorePurchase::kOpen)}))
        return true;
    engine::log("PurchaseBook: the purchase of %s could not be recorded; the store is not asked",
                productId.c_str());
    return false;
}

PurchaseBook::Settlement PurchaseBook::settle(bool succeeded, const std::string& productId,
                                              int64_t jewels) {
    // Made before the scope, so creating a missing table is not part of the transaction.
    StorePurchaseManager::create();
    PlayerParameterManager::create();
    DatabaseTransaction transaction(GameModel::kDatabaseFileName);
    if (!transaction.isOpen())
        return Settlement::NotStored;
    StorePurchaseManager* manager = StorePurchaseManager::create();
    // The lowest id is taken first: with open rows 4 and 7 for one product, the first result
    // closes 4 and the next closes 7.
    std::optional<int64_t> open = firstInteger(
        manager, "select id from StorePurchase where productId = ? and state = ? order by id",
        {productId, text(StorePurchase::kOpen)});
    if (!open) {
        // Without an open row nothing is written. A success for a product that has a credited row
        // counts as repeated; a failure, or a product never credited, is refused.
        bool credited = firstInteger(manager,
                                     "select count(*) from StorePurchase where productId = ? and "
                                     "state = ?",
                                     {productId, text(StorePurchase::kCredited)})
                            .value_or(0) > 0;
        return credited && succeeded ? Settlement::Repeated : Settlement::Refused;
    }
    // Either state takes the row out of the open ones, so a later result cannot settle it again.
    int state = succeeded ? StorePurchase::kCredited : StorePurchase::kEnded;
    bool written = manager->sqlExecWithValues("update StorePurchase set state = ? where id = ?",
                                              {text(state), text(*open)});
    // Added inside the statement, so the balance need not be read first. With 0 or fewer jewels
    // the purchase is still marked as credited, but the balance stays as it is.
    if (written && succeeded && jewels > 0)
        written = manager->sqlExecWithValues(
            "update PlayerParameter set value = value + ? where name = ?",
            {text(jewels), PlayerKeys::kJewel.name()});
    // State and jewels are stored together: from 100 jewels, a purchase of 50 ends either at 150
    // and credited, or at 100 and still open for another try.
    if (!written || !transaction.commit()) {
        engine::log("PurchaseBook: the result for %s could not be stored; it stays open",
                    productId.c_str());
        return Settlement::NotStored;
    }
    return succeeded ? Settlement::Credited : Settlement::Ended;
}

// Counts the rows, so two unsettled purchases of one product give 2; a query without a result
// gives 0.
int PurchaseBook::openCount(const std::string& productId) {
    StorePurchaseManager* manager = StorePurchaseManager::create();
    return static_cast<int>(
        firstInteger(manager,
                     "select count(*) from StorePurchase where productId = ? and state = ?",
                     {productId, text(StorePurchase::kOpen)})
            .value_or(0));
}
