#pragma once

#include <random>

#include "BattleOutcome.h"
#include "Policy.h"

namespace engine {
class HeadlessBackend;
class Node;
}  // namespace engine
class ScriptRunner;
class WatchedBattle;

// Plays one battle as a player would, frame by frame in virtual time: it stops each reel a
// random moment after it can (a player cannot aim), closes the hints, answers the continue
// question as the policy says and closes the result box.
class BattlePlayer {
  public:
    BattlePlayer(engine::HeadlessBackend& backend, ScriptRunner& runner, std::mt19937_64& random,
                 const Policy& policy)
        : backend_(backend), runner_(runner), random_(random), policy_(policy) {}

    BattleOutcome play(int area, int stage);

  private:
    void spin(BattleOutcome& outcome);
    void answerAlert(WatchedBattle* battle, engine::Node* alert, BattleOutcome& outcome);
    bool tapCaption(engine::Node* root, const char* caption);
    void tap(float x, float y);

    engine::HeadlessBackend& backend_;
    ScriptRunner& runner_;
    std::mt19937_64& random_;
    const Policy& policy_;
    int answeredDefeats_ = 0;
};
