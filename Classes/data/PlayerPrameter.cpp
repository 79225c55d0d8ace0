/*
 * Creates the record and keeps its 64-bit value as decimal text under the "value" key, which
 * getValue parses back; a missing value reads as 0.
 */
#include "data/PlayerPrameter.h"

#include "engine/base/String.h"

PlayerPrameter* PlayerPrameter::create() {
    auto* record = new PlayerPrameter();
    return engine::finishCreate(record, record->init());
}

int64_t PlayerPrameter::getValue() const {
    engine::String* value = stringForKey("value");
    return value ? value->int64Value() : 0;
}

void PlayerPrameter::setValue(int64_t value) {
    // The cast makes the argument fit %lld where int64_t is long.
    setObject(engine::String::createWithFormat("%lld", static_cast<long long>(value)), "value");
}
