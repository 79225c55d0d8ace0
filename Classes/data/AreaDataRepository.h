#pragma once

namespace engine {
class Array;
class String;
}  // namespace engine

// The AreaData table: one row per area, with its names and its clear and unlock flags.
class AreaDataRepository {
  public:
    AreaDataRepository() = delete;

    static engine::Array* unlocked();
    // The Japanese name on a Japanese device, the English one elsewhere.
    static engine::String* name(int area);
    static bool isCleared(int area);
    static void setCleared(int area, bool flag);
    static bool isUnlocked(int area);
    static void setUnlocked(int area, bool flag);
};
