/*
 * Holds the leaderboard state in one object made on first use, whose setters replace their fields
 * through assignRetained.
 */
#include "kit/ZelkGameCenter.h"

ZelkGameCenter* ZelkGameCenter::sharedInstance() {
    static ZelkGameCenter* shared = nullptr;
    if (!shared) {
        // Keeps the creating reference: it lives until the process ends.
        shared = new ZelkGameCenter();
        shared->init();
    }
    return shared;
}

// Calling this again swaps in new empty containers for the players and scores but leaves
// localPlayer_ as it was.
bool ZelkGameCenter::init() {
    setPlayers(engine::Array::create());
    setScoresDict(engine::Dictionary::create());
    return true;
}

void ZelkGameCenter::setLocalPlayer(ZelkGameCenterPlayer* player) {
    engine::assignRetained(localPlayer_, player);
}

void ZelkGameCenter::setPlayers(engine::Array* players) {
    engine::assignRetained(players_, players);
}

void ZelkGameCenter::setScoresDict(engine::Dictionary* scores) {
    engine::assignRetained(scoresDict_, scores);
}
