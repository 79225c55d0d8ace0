#pragma once

#include <cstdint>

// What one stage clear earns and unlocks, and the storing of it: gold, experience with the
// level-ups it brings, the clear flag, the next stage or area and an area's first-clear
// jewel, written in one transaction so that the clear is stored whole or not at all.
struct ClearReward {
    int64_t gold = 0;
    // The stage's experience raised by the party's experience bonus.
    int32_t exp = 0;
    // The stored "Level" afterwards.
    int64_t level = 0;
    bool levelUp = false;
    bool stageUnlocked = false;
    bool areaUnlocked = false;
    // False when the store refused the transaction; then nothing of the clear was written.
    bool stored = false;

    // Works out and stores the clear of (area, stage) with the gold of the battle.
    static ClearReward store(int area, int stage, int64_t gold);
    // The stage's experience times the bonus of `percent`, through single precision.
    static int32_t bonusExp(int stageExp, int percent);
};
