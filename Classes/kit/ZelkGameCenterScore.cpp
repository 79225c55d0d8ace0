/*
 * Makes scores, passing each new object and its init() result to finishCreate.
 */
#include "kit/ZelkGameCenterScore.h"

ZelkGameCenterScore* ZelkGameCenterScore::create() {
    auto* score = new ZelkGameCenterScore();
    return engine::finishCreate(score, score->init());
}
