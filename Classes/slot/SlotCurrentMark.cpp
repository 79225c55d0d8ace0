/*
 * Provides the highlight sprite, which carries a position index and reports it through
 * describeState.
 */
#include "slot/SlotCurrentMark.h"

SlotCurrentMark* SlotCurrentMark::create() {
    auto* mark = new SlotCurrentMark();
    return engine::finishCreate(mark, mark->init());
}

bool SlotCurrentMark::init() {
    return initWithFile("Slot_CurrentMark.png");
}

nlohmann::ordered_json SlotCurrentMark::describeState() const {
    return {{"posIndex", posIndex_}};
}
