#pragma once

// How one battle went.
struct BattleOutcome {
    bool cleared = false;
    bool timedOut = false;
    // Times the party fell, and how each fall was answered.
    int defeats = 0;
    int continues = 0;
    int freeRetries = 0;
    int spins = 0;
    int fevers = 0;
    int wavesReached = 0;
    double seconds = 0;
};
