/*
 * Allocates a record and hands init's result to engine::finishCreate.
 */
#include "data/EnemyData.h"

#include "engine/base/String.h"

EnemyData* EnemyData::create() {
    auto* record = new EnemyData();
    return engine::finishCreate(record, record->init());
}
