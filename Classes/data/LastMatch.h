#pragma once

#include "engine/base/Array.h"
#include "kit/ZelkBaseManager.h"

// The last row, in table order, that matches the pattern record's keys, as a record of that
// class; null when none matches. Every repository reads single rows this way.
template <typename Record>
Record* lastMatch(ZelkBaseManager* manager, Record* pattern) {
    return dynamic_cast<Record*>(manager->selectWithEntity(pattern)->lastObject());
}
