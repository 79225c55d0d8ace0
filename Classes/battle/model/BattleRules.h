#pragma once

#include <array>
#include <cstdint>

class JudgedWindow;

// The mark kinds a turn plays, in the order it plays them: the three attacks, the cure and
// the gold; the seven (kind 5) ends the player's turn.
constexpr int kTurnKinds = 5;
constexpr int kSevenKind = 5;

// The player's strength per kind 0..4, read once at the turn's start: the value of one
// mark at the stored level, and the party's bonus for it in percent.
struct TurnLevels {
    std::array<int64_t, kTurnKinds> base{};
    std::array<int, kTurnKinds> percent{};
};

// The next kind of a turn that shows in the window, from `fromKind` on; `kind` is
// kSevenKind when none is left and the enemies' turn comes.
struct KindInView {
    int kind = kSevenKind;
    int cells = 0;
    int lines = 0;
};

// What one fever spin adds to the stock of each kind 0..5, and the lines it held in all.
struct SpinStock {
    std::array<int64_t, kSevenKind + 1> counts{};
    int lines = 0;
};

// The battle's rules as plain arithmetic: what the judged window and the player's levels
// make of a turn and a fever.
class BattleRules {
  public:
    // A fever lasts the seven lines plus this many spins.
    static constexpr int kExtraFeverSpins = 4;

    // Damage, healing or gold of `count` marks: doubled per aligned line, times the base
    // value of one mark, raised by `percent`, through single precision as the game has
    // always computed it.
    static int64_t actionAmount(int count, int lines, int64_t base, int percent);
    static int64_t amountOf(const TurnLevels& levels, int kind, int count, int lines);
    static KindInView nextKindInView(const JudgedWindow& window, int fromKind);
    // Which party members lunge for a kind: ability 3 (attack), 2 (cure) or 1 (gold).
    static int abilityOf(int kind);
    static int feverSpins(int sevenLines) { return sevenLines + kExtraFeverSpins; }
    // What one stocking spin adds per kind 0..5: the lines add up over the kinds already
    // looked at, so a line of an earlier kind also doubles the later kinds' counts.
    static SpinStock stockOfSpin(const JudgedWindow& window);
};
