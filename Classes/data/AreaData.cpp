/*
 * Creates AreaData records by construction followed by init().
 */
#include "data/AreaData.h"

#include "engine/base/String.h"

AreaData* AreaData::create() {
    auto* record = new AreaData();
    return engine::finishCreate(record, record->init());
}
