/*
 * Creates purchase records, handing init()'s result to engine::finishCreate().
 */
#include "data/StorePurchase.h"

StorePurchase* StorePurchase::create() {
    auto* record = new StorePurchase();
    return engine::finishCreate(record, record->init());
}
