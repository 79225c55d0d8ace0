/*
 * Allocates a party record, runs its init and returns what finishCreate makes of the two.
 */
#include "data/PartyData.h"

#include "engine/base/String.h"

PartyData* PartyData::create() {
    auto* record = new PartyData();
    return engine::finishCreate(record, record->init());
}
