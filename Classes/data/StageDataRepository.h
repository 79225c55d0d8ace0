#pragma once

namespace engine {
class Array;
}  // namespace engine
class StageData;

// The StageData table: one row per area and stage, with its waves, experience and gold and
// its clear and unlock flags.
class StageDataRepository {
  public:
    StageDataRepository() = delete;

    // The area's unlocked stages.
    static engine::Array* unlocked(int area);
    static StageData* find(int area, int stage);
    static bool isCleared(int area, int stage);
    static void setCleared(int area, int stage, bool flag);
    static bool isUnlocked(int area, int stage);
    static void setUnlocked(int area, int stage, bool flag);
    // The first start's unlocks, area 0 and its stage 0, in one transaction; false when
    // nothing was stored.
    static bool unlockFirstStage();
    static int waves(int area, int stage);
    static int exp(int area, int stage);
    static int gold(int area, int stage);
};
