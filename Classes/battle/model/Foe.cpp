/*
 * Applies a blow to a foe and reports its fall once, dropping the player's pick with it.
 */
#include "battle/model/Foe.h"

#include <limits>

bool Foe::takeDamage(int64_t damage) {
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    // Stops at the lowest int64_t instead of overflowing.
    hitPoints = damage > 0 && hitPoints < kLowest + damage ? kLowest : hitPoints - damage;
    // A foe already dead still loses points but reports no second fall.
    if (dead || hitPoints > 0)
        return false;
    dead = true;
    targeted = false;
    return true;
}
