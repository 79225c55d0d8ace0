/*
 * Simulates one player's progress battle by battle. Each round of run() picks a stage, takes a
 * heart, has BattlePlayer play the battle, moves the virtual clock on, writes a CSV row and spends
 * the winnings. Clears, gold and jewels live in GameModel, while this class keeps the counters,
 * the grind state and the clock readings. The shop works on copies of levels and purses, so it is
 * reopened before anything is bought or printed.
 */
#include "Campaign.h"

#include <cstdio>
#include <ostream>

#include "BattlePlayer.h"
#include "battle/ReplayHint.h"
#include "data/GameModel.h"
#include "engine/core/Clock.h"
#include "menu/HeartRules.h"

namespace {

// Areas and stages are counted from 0. These two sizes must match the bounds of tried_ in the
// header.
constexpr int kAreas = 20;
constexpr int kStages = 5;
constexpr int kBossStage = 4;
// Time in the menu around each battle: picking the stage, the level-ups.
constexpr int64_t kMenuSeconds = 20;
// The tutorial's gifts: the first weak level's price, the first companion level's jewel,
// and the purse at its end.
constexpr int64_t kTutorialLevelGold = 30;
constexpr int64_t kTutorialPartyJewel = 1;
constexpr int64_t kTutorialEndJewels = 3;
constexpr int64_t kTutorialEndGold = 5000;

}  // namespace

Campaign::Campaign(engine::HeadlessBackend& backend, ScriptRunner& runner, const Policy& policy,
                   const Options& options, std::ostream& battles, std::ostream& areas)
    : backend_(backend),
      runner_(runner),
      policy_(policy),
      options_(options),
      battlesOut_(battles),
      areasOut_(areas),
      random_(options.seed) {}

// The order must follow the row: 17 columns from writeBattle(), up to hours, then 13 from
// levelsCsv().
const char* Campaign::battleHeader() {
    return "player,policy,battle,area,stage,kind,first_try,cleared,defeats,continues,"
           "free_retries,spins,fevers,waves,timed_out,seconds,hours,level,weak,normal,strong,cure,"
           "gold_level,exp_companion,gold_companion,heal_companion,magic_companion,gold,"
           "jewels,heart_wait_hours";
}

// Seven columns from writeArea(), then the same 13 from levelsCsv().
const char* Campaign::areaHeader() {
    return "player,policy,area,battles,defeats,continues,hours,level,weak,normal,strong,cure,"
           "gold_level,exp_companion,gold_companion,heal_companion,magic_companion,gold,jewels,"
           "heart_wait_hours";
}

// Virtual time since run() began, with menu time and heart waits included.
double Campaign::getHours() const {
    return static_cast<double>(engine::Clock::now() - startClock_) / 3600.0;
}

bool Campaign::run() {
    startClock_ = engine::Clock::now();
    LevelShop shop;
    // The helpers reach the shop through this pointer. It leads to a local of run(), so it is
    // reset before returning.
    shop_ = &shop;
    firstStart();
    BattlePlayer player(backend_, runner_, random_, policy_);
    bool finished = false;
    while (battles_ < options_.maxBattles) {
        const std::pair<int, int> next = frontier();
        if (next.first < 0 || next.first > options_.lastArea) {
            finished = true;
            break;
        }
        std::pair<int, int> stage = next;
        const char* kind = "frontier";
        // Stronger by enough levels after one replay at least: back to the stage.
        if (grindLeft_ > 0 && grindLeft_ < policy_.grindMax &&
            levelsBought() - grindStart_ >= policy_.grindLevels)
            grindLeft_ = 0;
        // With a grindMax of 3, a loss sets grindLeft_ to 3. The check above needs it below 3, so
        // it can end the grind only after one replay. The frontier has not moved since that loss,
        // so an easier stage is known to exist here.
        if (grindLeft_ > 0) {
            --grindLeft_;
            stage = easierThan(next);
            kind = "grind";
        }
        takeHeart();
        // Read before the battle, so the row shows the levels the battle was fought with, not
        // those bought from its winnings.
        const std::string levels = levelsCsv();
        const bool firstTry = !tried_[stage.first][stage.second];
        tried_[stage.first][stage.second] = true;
        // Must be read before play(), which may store the clear.
        const bool firstClearOfTutorial = !GameModel::getStageDataClearFlag(0, 0);
        const BattleOutcome outcome = player.play(stage.first, stage.second);
        // The fraction is dropped: a battle of 95.7 s moves the clock by 95 + 20 = 115 s.
        engine::Clock::advance(static_cast<int64_t>(outcome.seconds) + kMenuSeconds);
        ++battles_;
        ++areaBattles_;
        areaDefeats_ += outcome.defeats;
        areaContinues_ += outcome.continues;
        writeBattle(stage.first, stage.second, kind, firstTry, outcome, levels);
        if (outcome.cleared && firstClearOfTutorial && GameModel::getStageDataClearFlag(0, 0))
            tutorialAfterFirstClear();
        // Only a loss at the frontier starts a grind; one during a replay leaves the count
        // running.
        if (!outcome.cleared && stage == next) {
            // The game suggests a replay on the third loss in a row on a stage.
            const bool told =
                ReplayHint::defeats(next.first, next.second) >= ReplayHint::kDefeatsBeforeHint;
            const bool grinds = !policy_.grindOnlyWhenTold || told;
            // Zero means the next battle is at the frontier again: either no easier stage exists,
            // as on the very first one, or the policy waits for the game's hint.
            grindLeft_ = easierThan(next).first < 0 || !grinds ? 0 : policy_.grindMax;
            // Taken before spend(), so levels bought with this battle's gold count towards
            // grindLevels.
            grindStart_ = levelsBought();
        }
        // Asking for the frontier keeps a replayed boss stage from writing its area's row twice.
        if (outcome.cleared && stage == next && stage.second == kBossStage &&
            GameModel::getStageDataClearFlag(stage.first, stage.second)) {
            writeArea(stage.first);
            areaBattles_ = areaDefeats_ = areaContinues_ = 0;
        }
        spend();
        // A clear that stored nothing cannot move the campaign on.
        if (outcome.cleared && !GameModel::getStageDataClearFlag(stage.first, stage.second))
            break;
    }
    shop_ = nullptr;
    return finished;
}

// Clears never go back, so the search starts where the last one stopped.
std::pair<int, int> Campaign::frontier() {
    for (; reached_ < kAreas * kStages; ++reached_) {
        const int area = reached_ / kStages;
        // A reached_ of 37 is area 7, stage 2.
        const int stage = reached_ % kStages;
        if (!GameModel::getStageDataClearFlag(area, stage))
            return GameModel::getStageDataUnlockFlag(area, stage) ? std::make_pair(area, stage)
                                                                  : std::make_pair(-1, -1);
    }
    return {-1, -1};
}

// Stage 2 of an area gives stage 1; stage 0 of area 3 gives the boss stage of area 2; the very
// first stage gives (-1, -1).
std::pair<int, int> Campaign::easierThan(std::pair<int, int> stage) const {
    if (stage.second > 0)
        return {stage.first, stage.second - 1};
    if (stage.first > 0)
        return {stage.first - 1, kBossStage};
    return {-1, -1};
}

// What the menu does on a first start: area 0 and its first stage open.
void Campaign::firstStart() {
    GameModel::setAreaDataUnlockFlag(0, true);
    GameModel::setStageDataUnlockFlag(0, 0, true);
}

// The slot page's and the party page's tutorials after the first clear: each gives what
// its first level-up costs and makes it, and the party's ends with a purse.
void Campaign::tutorialAfterFirstClear() {
    // The shop pays from the purse it read in open(), so each gift is added first and the shop
    // opened again before buying.
    GameModel::addPPValue("Gold", kTutorialLevelGold);
    shop_->open();
    shop_->buy(0);
    GameModel::addPPValue("Jewel", kTutorialPartyJewel);
    shop_->open();
    shop_->buyCompanion(0);
    // The shop's copies do not show this purse until spend() opens it again.
    GameModel::addPPValue("Jewel", kTutorialEndJewels);
    GameModel::addPPValue("Gold", kTutorialEndGold);
}

// Sums the shop's copies, so it is as fresh as the last open() or purchase.
int Campaign::levelsBought() const {
    int levels = 0;
    for (int kind = 0; kind < LevelShop::kKinds; ++kind)
        levels += shop_->level(kind);
    return levels;
}

void Campaign::spend() {
    shop_->open();
    // Stops when the policy wants nothing more. A refused purchase must also end the loop, since
    // it changes nothing and the policy could pick the same level forever.
    while (std::optional<int> kind = policy_.nextLevel(*shop_)) {
        if (!shop_->buy(*kind))
            break;
    }
    while (std::optional<int> type = policy_.nextCompanion(*shop_)) {
        if (!shop_->buyCompanion(*type))
            break;
    }
}

// A player without hearts waits for the next one rather than paying a jewel.
void Campaign::takeHeart() {
    if (HeartRules::recount() == 0) {
        const int64_t wait = HeartRules::secondsToNextHeart();
        engine::Clock::advance(wait);
        // Kept in seconds and printed in hours: 5400 is written as 1.500.
        heartWait_ += wait;
    }
    HeartRules::spend();
}

// The player's level and the symbol levels are printed one above the stored value, companion
// levels as stored.
std::string Campaign::levelsCsv() {
    shop_->open();
    char text[256];
    std::snprintf(text, sizeof text, "%lld,%d,%d,%d,%d,%d,%d,%d,%d,%d,%lld,%lld,%.3f",
                  static_cast<long long>(GameModel::getPPValue("Level") + 1), shop_->level(0) + 1,
                  shop_->level(1) + 1, shop_->level(2) + 1, shop_->level(3) + 1,
                  shop_->level(4) + 1, shop_->companionLevel(0), shop_->companionLevel(1),
                  shop_->companionLevel(2), shop_->companionLevel(3),
                  static_cast<long long>(shop_->gold()), static_cast<long long>(shop_->jewels()),
                  static_cast<double>(heartWait_) / 3600.0);
    return text;
}

void Campaign::writeBattle(int area, int stage, const char* kind, bool firstTry,
                           const BattleOutcome& outcome, const std::string& levelsBefore) {
    char text[256];
    // The policy's name goes in unquoted, so it must hold no comma. The text ends with one, ready
    // for the level columns.
    std::snprintf(text, sizeof text, "%d,%s,%d,%d,%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.1f,%.3f,",
                  options_.player, policy_.name.c_str(), battles_, area, stage, kind,
                  firstTry ? 1 : 0, outcome.cleared ? 1 : 0, outcome.defeats, outcome.continues,
                  outcome.freeRetries, outcome.spins, outcome.fevers, outcome.wavesReached,
                  outcome.timedOut ? 1 : 0, outcome.seconds, getHours());
    battlesOut_ << text << levelsBefore << '\n';
}

void Campaign::writeArea(int area) {
    char text[128];
    std::snprintf(text, sizeof text, "%d,%s,%d,%d,%d,%d,%.3f,", options_.player,
                  policy_.name.c_str(), area, areaBattles_, areaDefeats_, areaContinues_,
                  getHours());
    // Unlike a battle's row, this takes the levels and purses as they stand after the boss battle,
    // before its winnings are spent.
    areasOut_ << text << levelsCsv() << '\n';
}
