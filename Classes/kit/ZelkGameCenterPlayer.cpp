/*
 * Makes players, passing each new object and its init() result to finishCreate.
 */
#include "kit/ZelkGameCenterPlayer.h"

ZelkGameCenterPlayer* ZelkGameCenterPlayer::create() {
    auto* player = new ZelkGameCenterPlayer();
    return engine::finishCreate(player, player->init());
}
