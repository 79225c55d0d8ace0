/*
 * Creates stage records, handing init()'s result to engine::finishCreate().
 */
#include "data/StageData.h"

#include "engine/base/String.h"

StageData* StageData::create() {
    auto* record = new StageData();
    return engine::finishCreate(record, record->init());
}
