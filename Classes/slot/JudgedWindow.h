#pragma once

#include <array>

// The nine marks the stopped reels show, judged once: which of the five lines hold three of
// a kind, and how many lines and cells each kind fills. Plain values, so the slot's lamps,
// the battle's turn and the rule tests all read the same judgement.
class JudgedWindow {
  public:
    static constexpr int kLines = 5;
    static constexpr int kReels = 3;
    static constexpr int kRows = 3;
    static constexpr int kKinds = 6;
    static constexpr int kSeven = 5;
    // A cell with no mark in it (a reel that has not stopped yet); it matches nothing.
    static constexpr int kNoMark = -1;
    // The rows, per reel, of the cells each judged line runs through.
    static constexpr int kLineRows[kLines][kReels] = {
        {0, 0, 0}, {0, 1, 2}, {1, 1, 1}, {2, 2, 2}, {2, 1, 0}};

    using Cells = std::array<std::array<int, kRows>, kReels>;

    JudgedWindow();
    // `cells[reel][row]`: reel 0 left .. 2 right, row 0 bottom .. 2 top.
    explicit JudgedWindow(const Cells& cells);

    int cell(int reel, int row) const { return cells_[reel][row]; }
    // The kind the line holds three of, or kNoMark.
    int lineKind(int line) const { return lineKinds_[line]; }
    bool isAligned(int line) const { return lineKinds_[line] != kNoMark; }
    // Lines of three of `kind`, and cells showing it; 0 for a kind outside 0..5.
    int linesOf(int kind) const;
    int cellsOf(int kind) const;

  private:
    Cells cells_;
    std::array<int, kLines> lineKinds_;
};
