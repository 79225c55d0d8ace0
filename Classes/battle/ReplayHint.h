#pragma once

// A player who keeps losing one stage is told, once, that replaying a cleared stage brings the
// gold and levels to beat it: a lost battle stores nothing, so trying again alone may never do.
// The count lives in the database and starts again when the stage is cleared.
class ReplayHint {
  public:
    static constexpr int kDefeatsBeforeHint = 3;

    // A battle on the stage was lost (given up after the party fell). True when the hint is
    // due now: the third defeat in a row, and not yet told for this stage since its last clear.
    static bool recordDefeat(int area, int stage);
    static void recordClear(int area, int stage);
    static int defeats(int area, int stage);
};
