#pragma once

#include <cstdint>
#include <string>

// The purchases asked of the store, in new.db: each is recorded before the store is asked
// and settled by the one result the store sends for it, at this start or a later one.
class PurchaseBook {
  public:
    PurchaseBook() = delete;

    enum class Settlement {
        // A success for an open purchase: its jewels were added and the purchase closed
        // in one transaction.
        Credited,
        // A failure for an open purchase: closed, nothing added.
        Ended,
        // A success for a product none of whose purchases is open but one was credited:
        // the store repeats itself.
        Repeated,
        // No purchase of the product was asked for.
        Refused,
        // The commit failed: nothing was stored, the purchase stays open.
        NotStored,
    };

    // Records one purchase of the product; false (one log line) when it could not be stored.
    static bool record(const std::string& productId);
    // Settles the oldest open purchase of the product with the store's result.
    static Settlement settle(bool succeeded, const std::string& productId, int64_t jewels);
    static int openCount(const std::string& productId);
};
