/*
 * Loads a small mark's picture by its kind's number and keeps the index by which SlotReel finds
 * the mark on its mini strip.
 */
#include "slot/SmallSlotMark.h"

#include <string>

SmallSlotMark* SmallSlotMark::create(slotMarks kind, int index) {
    auto* mark = new SmallSlotMark();
    return engine::finishCreate(mark, mark->init(kind, index));
}

bool SmallSlotMark::init(slotMarks kind, int index) {
    markNum_ = kind;
    index_ = index;
    return initWithFile("SlotMarkSmall_" + std::to_string(kind) + ".png");
}

nlohmann::ordered_json SmallSlotMark::describeState() const {
    return {{"markNum", markNum_}, {"index", index_}};
}
