/*
 * Allocates a present record, runs its init and returns finishCreate's result.
 */
#include "data/Present.h"

#include "engine/base/String.h"

Present* Present::create() {
    auto* record = new Present();
    return engine::finishCreate(record, record->init());
}
