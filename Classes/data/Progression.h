#pragma once

#include <cstdint>

// How a level becomes a number: the party's hit points, what one slot symbol is worth, the
// experience of the next player level, the gold price of a symbol's next level and a party
// member's bonus and jewel price. Pure functions, recomputed at every call.
// Callers pass a stored level plus one (a stored 0 is level 1); party levels go to
// abilityPercent as stored and to abilityPrice plus one.
class Progression {
  public:
    Progression() = delete;

    static int64_t times(int64_t level);
    static int64_t goldWeakAtack(int64_t level);
    static int64_t goldNormalAtack(int64_t level);
    static int64_t goldStrongAtack(int64_t level);
    static int64_t goldHpCure(int64_t level);
    static int64_t goldGetGold(int64_t level);
    static int64_t pointNextLevelExp(int64_t level);
    static int64_t pointHp(int64_t level);
    static int64_t pointWeakAtack(int64_t level);
    static int64_t pointNormalAtack(int64_t level);
    static int64_t pointStrongAtack(int64_t level);
    static int64_t pointHpCure(int64_t level);
    static int64_t pointGetGold(int64_t level);
    static int abilityPercent(int level);
    static int abilityPrice(int level);
};
