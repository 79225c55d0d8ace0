#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>
#include <utility>

#include "BattleOutcome.h"
#include "LevelShop.h"
#include "Policy.h"

namespace engine {
class HeadlessBackend;
}
class ScriptRunner;

// One player from a fresh start to the last stage of `lastArea`: it spends a heart for
// every battle (waiting on the virtual clock when none is left), plays the stage the
// campaign has reached, spends gold and jewels as its policy says, and plays easier stages
// after giving up. Every battle and every area cleared is written as a CSV row.
class Campaign {
  public:
    struct Options {
        int player = 0;
        uint64_t seed = 1;
        int lastArea = 19;
        int maxBattles = 3000;
    };

    Campaign(engine::HeadlessBackend& backend, ScriptRunner& runner, const Policy& policy,
             const Options& options, std::ostream& battles, std::ostream& areas);

    // True when the last stage of `lastArea` was cleared within the battle limit.
    bool run();
    int getBattles() const { return battles_; }
    double getHours() const;

    static const char* battleHeader();
    static const char* areaHeader();

  private:
    // The first unlocked stage not yet cleared, or (-1, -1) when all are.
    std::pair<int, int> frontier();
    std::pair<int, int> easierThan(std::pair<int, int> stage) const;
    void firstStart();
    void tutorialAfterFirstClear();
    void spend();
    // Symbol levels bought so far, as the shop last read them.
    int levelsBought() const;
    void takeHeart();
    std::string levelsCsv();
    void writeBattle(int area, int stage, const char* kind, bool firstTry,
                     const BattleOutcome& outcome, const std::string& levelsBefore);
    void writeArea(int area);

    engine::HeadlessBackend& backend_;
    ScriptRunner& runner_;
    const Policy& policy_;
    Options options_;
    std::ostream& battlesOut_;
    std::ostream& areasOut_;
    std::mt19937_64 random_;
    LevelShop* shop_ = nullptr;
    int64_t startClock_ = 0;
    int64_t heartWait_ = 0;
    int battles_ = 0;
    // Stages counted from 1-1 that are known to be cleared.
    int reached_ = 0;
    int grindLeft_ = 0;
    int grindStart_ = 0;
    // Since the area's first battle.
    int areaBattles_ = 0;
    int areaDefeats_ = 0;
    int areaContinues_ = 0;
    bool tried_[20][5] = {};
};
