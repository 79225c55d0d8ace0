/*
 * Creates wave records, handing init()'s result to engine::finishCreate().
 */
#include "data/WaveData.h"

#include "engine/base/String.h"

WaveData* WaveData::create() {
    auto* record = new WaveData();
    return engine::finishCreate(record, record->init());
}
