/*
 * Computes prices and gains from a level alone, with no stored state. Most results start from one
 * power curve, level to the 1.618. The weak-attack price and the weak-attack points are the bases
 * that the other attack values multiply, so changing either one moves everything built on it.
 */
#include <cmath>

#include "GameController.h"

namespace {

// The growth curve of every formula; the literal, not the golden ratio to more places.
double curve(int64_t level) {
    return std::pow(static_cast<double>(level), 1.618);
}

// The fraction is dropped toward zero. The value must fit in int64_t, as the cast is undefined
// beyond that.
int64_t truncated(double value) {
    return static_cast<int64_t>(value);
}

}  // namespace

// Integer division raises the factor every ten levels: 9 gives 1, 10 gives 2, 25 gives 3.
int64_t GameController::times(int64_t level) {
    return level / 10 + 1;
}

int64_t GameController::goldWeakAtack(int64_t level) {
    return truncated(curve(level) * 30.0 * static_cast<double>(level) *
                     static_cast<double>(times(level)));
}

int64_t GameController::goldNormalAtack(int64_t level) {
    return 2 * goldWeakAtack(level);
}

int64_t GameController::goldStrongAtack(int64_t level) {
    return 4 * goldWeakAtack(level);
}

int64_t GameController::goldHpCure(int64_t level) {
    return goldNormalAtack(level);
}

int64_t GameController::goldGetGold(int64_t level) {
    return goldNormalAtack(level);
}

int64_t GameController::pointNextLevelExp(int64_t level) {
    return truncated(curve(level) * 30.0 * static_cast<double>(times(level)));
}

int64_t GameController::pointHp(int64_t level) {
    return truncated(curve(level) * 60.0);
}

int64_t GameController::pointWeakAtack(int64_t level) {
    return truncated(curve(level));
}

int64_t GameController::pointNormalAtack(int64_t level) {
    return 2 * pointWeakAtack(level);
}

int64_t GameController::pointStrongAtack(int64_t level) {
    return 4 * pointWeakAtack(level);
}

// Works on the truncated pointHp and truncates again: level 2 gives 184, then 18.
int64_t GameController::pointHpCure(int64_t level) {
    return truncated(static_cast<double>(pointHp(level)) * 0.1);
}

int64_t GameController::pointGetGold(int64_t level) {
    int64_t price = goldWeakAtack(level) + goldNormalAtack(level) + goldStrongAtack(level) +
                    goldHpCure(level) + goldGetGold(level);
    // At level 1 the prices are 30, 60, 120, 60 and 60, so 330 / 15 * 0.777... is 17.1, returned
    // as 17.
    return truncated(static_cast<double>(price) / (static_cast<double>(times(level)) * 15.0) *
                     0.7777777777777778);
}

int GameController::abilityPercent(int level) {
    return (level + 50) * 2;
}

// The step comes at levels ending in 9: level 8 gives 1, level 9 gives 2.
int GameController::abilityPrice(int level) {
    return (level + 1) / 10 + 1;
}
