#pragma once

#include <cstdint>

// One monster of the battle as the rules see it: its hit points, its blow, whether the
// player picked it, whether it has struck this enemy turn, and whether it has fallen. The
// battle and the monster's figure share it, so there is one count of its hit points.
struct Foe {
    Foe(int64_t hitPoints, int attack) : hitPoints(hitPoints), attack(attack) {}

    // Subtracts `damage`; true when this blow fells it (at zero or below).
    bool takeDamage(int64_t damage);
    bool isAlive() const { return !dead; }

    int64_t hitPoints;
    int attack;
    bool targeted = false;
    bool attacked = false;
    bool dead = false;
};
