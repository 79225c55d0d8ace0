/*
 * Adds gains to the battle's total by the minimum rule: 12 credits 30, 45 credits 45.
 */
#include "battle/model/GoldLedger.h"

int64_t GoldLedger::credit(int64_t gain) {
    const int64_t added = counted(gain);
    total_ += added;
    return added;
}
