/*
 * Creates defeat records, handing init()'s result to engine::finishCreate().
 */
#include "data/StageDefeat.h"

StageDefeat* StageDefeat::create() {
    auto* record = new StageDefeat();
    return engine::finishCreate(record, record->init());
}
