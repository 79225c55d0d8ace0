/*
 * Checks the battle's rules as plain computation. A window of nine marks is judged for lines,
 * BattleRules turns cells and lines into the order of a turn, amounts and fever stock, and the
 * state classes apply the results to the party, the foes, the gold and the waves. Most tests walk
 * a table of cases, and a case's name or input is printed when it fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/model/BattleRules.h"
#include "battle/model/BattleState.h"
#include "slot/JudgedWindow.h"

// The battle's rules on plain values: no app, no scene, no store.
namespace {

// "L0L1L2", "C0C1C2", "R0R1R2", bottom row first, one kind digit each.
JudgedWindow window(const std::string& left, const std::string& centre, const std::string& right) {
    // The first index is the reel and the second the row, so "041" as the left reel puts 0 at the
    // bottom, 4 in the middle and 1 on top. Each string needs three digits, as nothing checks the
    // length.
    JudgedWindow::Cells cells;
    const std::string reels[] = {left, centre, right};
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row)
            cells[reel][row] = reels[reel][row] - '0';
    return JudgedWindow(cells);
}

// Counts lines of any kind, where linesOf counts those of a single kind; the difference shows in a
// window with lines but no sevens.
int alignedLines(const JudgedWindow& judged) {
    int lines = 0;
    for (int line = 0; line < JudgedWindow::kLines; ++line)
        lines += judged.isAligned(line) ? 1 : 0;
    return lines;
}

}  // namespace

TEST(JudgedWindowTest, FindsTheAlignedLinesAndTheSevensAmongThem) {
    struct Case {
        const char* name;
        const char* left;
        const char* centre;
        const char* right;
        int lines;
        int sevenLines;
    };
    // The judged lines are the three rows and the two diagonals, hence 5 for a window of equal
    // marks. In the last case 4 fills the bottom row and also left bottom, centre middle and right
    // top, which makes 2.
    const Case cases[] = {
        {"nine sevens", "555", "555", "555", 5, 5},
        {"nine weak attacks", "000", "000", "000", 5, 0},
        {"sevens on the middle row", "051", "152", "253", 1, 1},
        {"sevens off the judged lines", "503", "145", "524", 0, 0},
        {"nothing aligned", "012", "340", "123", 0, 0},
        {"bottom row and rising diagonal", "401", "442", "434", 2, 0},
    };
    for (const Case& c : cases) {
        const JudgedWindow judged = window(c.left, c.centre, c.right);
        EXPECT_EQ(alignedLines(judged), c.lines) << c.name;
        EXPECT_EQ(judged.linesOf(JudgedWindow::kSeven), c.sevenLines) << c.name;
    }
}

TEST(JudgedWindowTest, AnEmptyCellMatchesNothing) {
    JudgedWindow::Cells cells;
    for (auto& reel : cells)
        reel.fill(0);
    // The centre cell lies on the middle row and both diagonals, so emptying it breaks three of
    // the five lines and leaves 8 cells of kind 0.
    cells[1][1] = JudgedWindow::kNoMark;
    const JudgedWindow judged(cells);
    EXPECT_EQ(judged.linesOf(0), 2) << "bottom and top rows only";
    EXPECT_EQ(judged.cellsOf(0), 8);
    EXPECT_EQ(judged.linesOf(JudgedWindow::kNoMark), 0);
    // A default window is empty and not filled with kind 0, although 0 is a valid kind.
    EXPECT_EQ(JudgedWindow().cellsOf(0), 0);
}

TEST(BattleRulesTest, ATurnPlaysTheKindsInViewInOrderThenTheEnemiesTurn) {
    const JudgedWindow judged = window("431", "435", "431");  // cure line, gold line, strong 0
    std::vector<int> kinds;
    std::vector<int> cells;
    std::vector<int> lines;
    // The search returns the first kind in view from the given one upwards, so passing kind + 1
    // moves on without repeating. Kinds 0 and 2 are absent here and get skipped. kSevenKind ends
    // the walk, and the single seven in view is never played as a kind.
    for (KindInView next = BattleRules::nextKindInView(judged, 0); next.kind != kSevenKind;
         next = BattleRules::nextKindInView(judged, next.kind + 1)) {
        kinds.push_back(next.kind);
        cells.push_back(next.cells);
        lines.push_back(next.lines);
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(cells, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(lines, (std::vector<int>{0, 1, 1}));
    // Sevens alone give the same end value at once, so such a window has no kind to play.
    EXPECT_EQ(BattleRules::nextKindInView(window("555", "555", "555"), 0).kind, kSevenKind);
}

TEST(BattleRulesTest, AmountsComeFromTheLevelsReadAtTheTurnsStart) {
    TurnLevels levels;
    levels.base = {41, 1, 1, 6, 17};
    levels.percent = {110, 100, 100, 100, 100};
    // Four weak marks, three of them in one line, at level 10 with a 110 % party bonus.
    const JudgedWindow weak = window("041", "002", "032");
    const KindInView first = BattleRules::nextKindInView(weak, 0);
    // 4 marks times 41 is 164, doubled by the one line to 328, and 110 % of that is 360.8; the
    // fraction is dropped, not rounded up. The cures give 3 * 6 * 2 = 36, and the golds 2 * 17 =
    // 34 with no line to double them.
    EXPECT_EQ(BattleRules::amountOf(levels, first.kind, first.cells, first.lines), 360);
    EXPECT_EQ(BattleRules::amountOf(levels, 3, 3, 1), 36) << "three cures on the middle row";
    EXPECT_EQ(BattleRules::amountOf(levels, 4, 2, 0), 34) << "two golds not in a line";
    // Ability numbers differ from mark kinds, so one cannot be used in place of the other.
    EXPECT_EQ(BattleRules::abilityOf(0), 3);
    EXPECT_EQ(BattleRules::abilityOf(3), 2);
    EXPECT_EQ(BattleRules::abilityOf(4), 1);
}

TEST(BattleRulesTest, AFeverSpinIsStockedWithTheLinesOfEveryKindLookedAtSoFar) {
    struct Case {
        const char* name;
        const char* left;
        const char* centre;
        const char* right;
        std::vector<int64_t> stocked;
    };
    const Case cases[] = {
        {"a weak line doubles the three normal symbols too",
         "012",
         "031",
         "014",
         {6, 6, 2, 2, 2, 0}},
        {"no line: the symbols as they are", "012", "340", "123", {2, 2, 2, 2, 1, 0}},
        {"a cure line doubles cure and gold, not the kinds before it",
         "031",
         "232",
         "030",
         {3, 1, 2, 6, 0, 0}},
        {"nine weak symbols: five lines", "000", "000", "000", {288, 0, 0, 0, 0, 0}},
        {"sevens in a fever are stocked under their own kind",
         "555",
         "555",
         "555",
         {0, 0, 0, 0, 0, 288}},
    };
    for (const Case& c : cases) {
        // Kinds are taken from 0 upwards and each line found so far doubles the count once more.
        // In the cure case kinds 0 to 2 keep 3, 1 and 2, then the line of threes turns 3 into 6.
        // Nine equal marks have five lines: 9 * 32 = 288.
        const SpinStock spin = BattleRules::stockOfSpin(window(c.left, c.centre, c.right));
        EXPECT_EQ(std::vector<int64_t>(spin.counts.begin(), spin.counts.end()), c.stocked)
            << c.name;
    }
    EXPECT_EQ(BattleRules::feverSpins(1), 5);
    EXPECT_EQ(BattleRules::feverSpins(5), 9);
}

TEST(BattleStateTest, ThePartysHitPointsStayWithinNoneAndTheMaximum) {
    struct Case {
        float start;
        long double delta;
        float after;
        bool atEnd;
    };
    // Reaching a limit exactly counts as being at the end: 70 + 30 gives 100 and true. Beyond it
    // the value is cut, so 80 + 50 stays at 100 and 100 - 120 stops at 0.
    const Case cases[] = {
        {80, 50, 100, true}, {100, -120, 0, true}, {100, -30, 70, false}, {70, 30, 100, true}};
    for (const Case& c : cases) {
        PartyHitPoints party(100);
        // A party begins at its maximum, so the difference to it, such as 80 - 100 = -20, brings
        // it to the case's start.
        party.add(c.start - 100);
        EXPECT_EQ(party.add(c.delta), c.atEnd) << c.start << " + " << static_cast<double>(c.delta);
        EXPECT_FLOAT_EQ(party.current(), c.after);
        EXPECT_EQ(party.isDown(), c.after <= 0);
    }
}

TEST(BattleStateTest, AFoeFallsAtZeroOrBelowOnce) {
    struct Case {
        int64_t damage;
        int64_t hitPoints;
        bool falls;
    };
    // Unlike the party's, a foe's hit points are not cut at zero: 150 damage on 100 leaves -50.
    const Case cases[] = {{30, 70, false}, {99, 1, false}, {100, 0, true}, {150, -50, true}};
    for (const Case& c : cases) {
        Foe foe(100, 7);
        foe.targeted = true;
        EXPECT_EQ(foe.takeDamage(c.damage), c.falls) << c.damage;
        EXPECT_EQ(foe.hitPoints, c.hitPoints);
        EXPECT_EQ(foe.dead, c.falls);
        EXPECT_EQ(foe.targeted, !c.falls) << "a fallen foe is no one's target";
        // The result reports the moment of falling, not the state of being dead, so a further hit
        // returns false and a caller can act on a fall without counting it twice.
        if (c.falls) {
            EXPECT_FALSE(foe.takeDamage(1)) << "falls only once";
        }
    }
}

TEST(BattleStateTest, TheGoldLedgerCountsAGainBelowThirtyAsThirty) {
    struct Case {
        int64_t gain;
        int64_t added;
    };
    const Case cases[] = {{0, 30}, {17, 30}, {29, 30}, {30, 30}, {31, 31}, {3000, 3000}};
    // One ledger runs through the cases, so the total is checked as a running sum: 30, 60, 90,
    // 120, 151, 3151. It grows by the amount credited, not by the gain passed in.
    GoldLedger ledger;
    int64_t total = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(ledger.credit(c.gain), c.added) << c.gain;
        total += c.added;
        EXPECT_EQ(ledger.total(), total);
    }
}

TEST(BattleStateTest, TargetsAndAttackersAreTakenFromTheLeftAmongTheStanding) {
    BattleState state;
    state.start(3, false, 100);
    // The test keeps its own shared pointers, so the foes stay valid for the comparisons even
    // after the state has let them go.
    auto left = std::make_shared<Foe>(10, 1);
    auto middle = std::make_shared<Foe>(10, 2);
    auto right = std::make_shared<Foe>(10, 3);
    state.beginWave({left, middle, right});
    EXPECT_EQ(state.currentWave(), 1);
    EXPECT_EQ(state.target(), left.get());
    right->targeted = true;
    EXPECT_EQ(state.target(), right.get()) << "the picked one comes first";
    // Falling clears the pick on the right foe, and the left one is out as well, so the search
    // ends at the middle.
    left->takeDamage(10);
    right->takeDamage(10);
    EXPECT_EQ(state.target(), middle.get()) << "a fallen pick falls back to the leftmost";

    EXPECT_EQ(state.nextAttacker(), middle.get());
    // The flag is set by the caller; nextAttacker only looks for the leftmost standing foe without
    // it. Null means the enemies' turn is done, and endEnemyTurn clears the flags for the next
    // one.
    middle->attacked = true;
    EXPECT_EQ(state.nextAttacker(), nullptr);
    state.endEnemyTurn();
    EXPECT_EQ(state.nextAttacker(), middle.get());

    middle->takeDamage(10);
    EXPECT_FALSE(state.anyFoeStanding());
    EXPECT_FALSE(state.isLastWave());
    state.beginWave({std::make_shared<Foe>(5, 1)});
    EXPECT_EQ(state.foes().size(), 1u) << "the fallen leave with their wave";
    EXPECT_EQ(state.currentWave(), 2);
}
