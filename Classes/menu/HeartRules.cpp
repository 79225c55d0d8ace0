#include "HeartRules.h"

#include <algorithm>

#include "GameModel.h"
#include "engine/core/Clock.h"

namespace {

int64_t secondsToFull() {
    int64_t recoverTime = GameModel::getPPValue("RecoverTime");
    if (recoverTime == 0)
        return 0;
    return std::max<int64_t>(0, recoverTime - engine::Clock::now());
}

}  // namespace

int HeartRules::recount() {
    int64_t remaining = secondsToFull();
    int64_t missing = (remaining + kSecondsPerHeart - 1) / kSecondsPerHeart;
    int hearts = static_cast<int>(kMaxHearts - std::min<int64_t>(missing, kMaxHearts));
    if (GameModel::getPPValue("Heart") != hearts)
        GameModel::setPPValue("Heart", hearts);
    if (remaining == 0 && GameModel::getPPValue("RecoverTime") != 0)
        GameModel::setPPValue("RecoverTime", 0);
    return hearts;
}

bool HeartRules::spend() {
    if (recount() == 0)
        return false;
    int64_t recoverTime = GameModel::getPPValue("RecoverTime");
    GameModel::setPPValue("RecoverTime",
                          std::max(recoverTime, engine::Clock::now()) + kSecondsPerHeart);
    recount();
    return true;
}

void HeartRules::refill() {
    GameModel::setPPValue("RecoverTime", 0);
    GameModel::setPPValue("Heart", kMaxHearts);
}

int64_t HeartRules::secondsToNextHeart() {
    int64_t remaining = secondsToFull();
    if (remaining == 0)
        return 0;
    // At an exact multiple the heart due now has just come back; the next is a full period away.
    return (remaining - 1) % kSecondsPerHeart + 1;
}
