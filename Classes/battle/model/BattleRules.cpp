/*
 * Turns the marks and lines of a judged window into amounts for a turn and stock for a fever. For
 * a turn, nextKindInView() finds the kind with its marks and lines, and amountOf() sizes it from
 * the player's levels; for a fever spin, stockOfSpin() covers all kinds at once. Nothing is kept
 * between calls.
 */
#include "battle/model/BattleRules.h"

#include <cmath>

#include "slot/JudgedWindow.h"

namespace {

// The party ability that raises each kind: attack, attack, attack, healing, gold.
constexpr int kAbilityOfKind[kTurnKinds] = {3, 3, 3, 2, 1};

int64_t doubling(int lines) {
    return static_cast<int64_t>(std::trunc(std::pow(2.0, lines)));
}

}  // namespace

int64_t BattleRules::actionAmount(int count, int lines, int64_t base, int percent) {
    // For 4 marks, 2 lines, a base of 10 and 150 percent: 4 * 4 = 16, times 10 = 160, times 1.5 =
    // 240. Single precision holds every whole number only up to 2^24, so larger results can differ
    // from integer arithmetic.
    int32_t value = count;
    if (lines != 0)
        value *= static_cast<int32_t>(doubling(lines));
    const auto product = static_cast<float>(static_cast<int64_t>(value) * base);
    const auto bonus = static_cast<float>(percent * 0.01);
    return static_cast<int64_t>(product * bonus);
}

int64_t BattleRules::amountOf(const TurnLevels& levels, int kind, int count, int lines) {
    const auto index = static_cast<std::size_t>(kind);
    return actionAmount(count, lines, levels.base[index], levels.percent[index]);
}

KindInView BattleRules::nextKindInView(const JudgedWindow& window, int fromKind) {
    for (int kind = fromKind; kind < kTurnKinds; ++kind) {
        const int cells = window.cellsOf(kind);
        if (cells != 0)
            return {kind, cells, window.linesOf(kind)};
    }
    return {};
}

int BattleRules::abilityOf(int kind) {
    // Valid for kinds 0 to 4 only; the seven has no entry.
    return kAbilityOfKind[kind];
}

SpinStock BattleRules::stockOfSpin(const JudgedWindow& window) {
    SpinStock stock;
    for (int kind = 0; kind <= kSevenKind; ++kind) {
        // The kind's own lines join the sum before its count is doubled. With 3 marks and 1 line
        // of kind 0, then 2 marks and no line of kind 1, the counts are 6 and 4, so the ascending
        // order matters.
        stock.lines += window.linesOf(kind);
        int64_t count = window.cellsOf(kind);
        if (stock.lines != 0)
            count *= doubling(stock.lines);
        stock.counts[static_cast<std::size_t>(kind)] = count;
    }
    return stock;
}
