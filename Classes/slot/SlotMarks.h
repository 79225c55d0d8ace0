#pragma once

#include "engine/base/String.h"

// The six mark kinds of the slot. A mark travels as a string of its kind written with
// "%d", and marks are compared as text.
enum slotMarks : int {
    slotMarkWeakAtack = 0,
    slotMarkNormalAtack = 1,
    slotMarkStrongAtack = 2,
    slotMarkHpCure = 3,
    slotMarkGetGold = 4,
    slotMarkSeven = 5,
};

constexpr int kSlotMarkKinds = 6;

inline engine::String* createMarkString(int kind) {
    return engine::String::createWithFormat("%d", kind);
}
