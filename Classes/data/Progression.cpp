#include "data/Progression.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The growth curve of every formula; the literal, not the golden ratio to more places.
double curve(int64_t level) {
    return std::pow(static_cast<double>(level), 1.618);
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Toward zero, like a plain cast, but a level an edited database holds may give NaN (a
// negative level to a fractional power) or more than 64 bits: NaN reads as 0, the rest
// saturates.
int64_t truncated(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0)
        return kMax;
    if (value <= -9223372036854775808.0)
        return kMin;
    return static_cast<int64_t>(value);
}

int64_t multiplied(int64_t value, int64_t factor) {
    if (value > kMax / factor)
        return kMax;
    if (value < kMin / factor)
        return kMin;
    return value * factor;
}

int clampedToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

int64_t Progression::times(int64_t level) {
    return level / 10 + 1;
}

int64_t Progression::goldWeakAtack(int64_t level) {
    return truncated(curve(level) * 30.0 * static_cast<double>(level) *
                     static_cast<double>(times(level)));
}

int64_t Progression::goldNormalAtack(int64_t level) {
    return multiplied(goldWeakAtack(level), 2);
}

int64_t Progression::goldStrongAtack(int64_t level) {
    return multiplied(goldWeakAtack(level), 4);
}

int64_t Progression::goldHpCure(int64_t level) {
    return goldNormalAtack(level);
}

int64_t Progression::goldGetGold(int64_t level) {
    return goldNormalAtack(level);
}

int64_t Progression::pointNextLevelExp(int64_t level) {
    return truncated(curve(level) * 30.0 * static_cast<double>(times(level)));
}

int64_t Progression::pointHp(int64_t level) {
    return truncated(curve(level) * 60.0);
}

int64_t Progression::pointWeakAtack(int64_t level) {
    return truncated(curve(level));
}

int64_t Progression::pointNormalAtack(int64_t level) {
    return multiplied(pointWeakAtack(level), 2);
}

int64_t Progression::pointStrongAtack(int64_t level) {
    return multiplied(pointWeakAtack(level), 4);
}

int64_t Progression::pointHpCure(int64_t level) {
    return truncated(static_cast<double>(pointHp(level)) * 0.1);
}

int64_t Progression::pointGetGold(int64_t level) {
    // The five prices add up to eleven weak-attack prices.
    int64_t price = multiplied(goldWeakAtack(level), 11);
    // Only a level below 1 prices at 0, and its times() may be 0.
    if (price <= 0)
        return 0;
    return truncated(static_cast<double>(price) / (static_cast<double>(times(level)) * 15.0) *
                     0.7777777777777778);
}

int Progression::abilityPercent(int level) {
    return clampedToInt((int64_t{level} + 50) * 2);
}

int Progression::abilityPrice(int level) {
    // A price, so never below 0 whatever a damaged party level says.
    return std::max(0, clampedToInt((int64_t{level} + 1) / 10 + 1));
}
