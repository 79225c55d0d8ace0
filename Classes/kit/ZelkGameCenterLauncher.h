#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

// A member function of a target, called when its data is there.
using ZelkGameCenterCallback = void (engine::Ref::*)();

// Leaderboards and achievements.
class ZelkGameCenterLauncher {
  public:
    ZelkGameCenterLauncher() = delete;

    static void postScore(int64_t score, const std::string& boardId);
    static void showScore(const std::string& boardId);
    static void postAchievement(const std::string& achievementId);
    static void showAchievement();
    // Nothing to load here: calls back at once when a target and a callback are given.
    static void loadData(const std::string& identifier, engine::Ref* target,
                         ZelkGameCenterCallback callback);
};
