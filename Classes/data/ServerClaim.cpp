/*
 * Creates claim records, handing init()'s result to engine::finishCreate().
 */
#include "data/ServerClaim.h"

ServerClaim* ServerClaim::create() {
    auto* record = new ServerClaim();
    return engine::finishCreate(record, record->init());
}
