#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kit/ZelkGameCenterPlayer.h"

// The leaderboard state of the process: the local player, the players and the scores by
// board. Made on first use with no player, an empty array and an empty dictionary, and kept
// until the process ends. The setters retain the new value and release the old.
class ZelkGameCenter : public engine::Ref {
  public:
    static ZelkGameCenter* sharedInstance();

    virtual bool init();
    virtual ZelkGameCenterPlayer* getLocalPlayer() const { return localPlayer_; }
    virtual void setLocalPlayer(ZelkGameCenterPlayer* player);
    virtual engine::Array* getPlayers() const { return players_; }
    virtual void setPlayers(engine::Array* players);
    virtual engine::Dictionary* getScoresDict() const { return scoresDict_; }
    virtual void setScoresDict(engine::Dictionary* scores);

  private:
    ZelkGameCenter() = default;

    ZelkGameCenterPlayer* localPlayer_ = nullptr;
    engine::Array* players_ = nullptr;
    engine::Dictionary* scoresDict_ = nullptr;
};
