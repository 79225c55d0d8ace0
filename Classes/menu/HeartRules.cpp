#include "menu/HeartRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/GameModel.h"
#include "engine/core/Clock.h"

namespace {

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
constexpr int64_t kSmallest = std::numeric_limits<int64_t>::min();

// Stored times are whatever the file says: the arithmetic saturates instead of wrapping.
int64_t saturatedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? kLargest : kSmallest) : sum;
}

int64_t saturatedSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? kLargest : kSmallest) : difference;
}

int storedHearts() {
    return static_cast<int>(
        std::clamp<int64_t>(GameModel::getPPValue(PlayerKeys::kHeart), 0, HeartRules::kMaxHearts));
}

// The clock was set back when the last heart lies further ahead than the hearts last shown
// allow (each missing one is at most a period away). Then the count restarts from those
// hearts, so none is taken away, and refills at the usual pace from now on.
int64_t recoverTimeAfterAClockChange(int64_t recoverTime, int64_t now) {
    const int64_t missing = HeartRules::kMaxHearts - storedHearts();
    const int64_t longest = missing * HeartRules::kSecondsPerHeart;
    if (recoverTime == 0 || saturatedSubtract(recoverTime, now) <= longest)
        return recoverTime;
    const int64_t rebased = missing == 0 ? 0 : saturatedAdd(now, longest);
    GameModel::setPPValue(PlayerKeys::kRecoverTime, rebased);
    return rebased;
}

int64_t secondsToFull() {
    const int64_t now = engine::Clock::now();
    const int64_t recoverTime =
        recoverTimeAfterAClockChange(GameModel::getPPValue(PlayerKeys::kRecoverTime), now);
    if (recoverTime == 0)
        return 0;
    return std::max<int64_t>(0, saturatedSubtract(recoverTime, now));
}

}  // namespace

int HeartRules::recount() {
    int64_t remaining = secondsToFull();
    int64_t missing = remaining / kSecondsPerHeart + (remaining % kSecondsPerHeart != 0 ? 1 : 0);
    int hearts = static_cast<int>(kMaxHearts - std::min<int64_t>(missing, kMaxHearts));
    if (GameModel::getPPValue(PlayerKeys::kHeart) != hearts)
        GameModel::setPPValue(PlayerKeys::kHeart, hearts);
    if (remaining == 0 && GameModel::getPPValue(PlayerKeys::kRecoverTime) != 0)
        GameModel::setPPValue(PlayerKeys::kRecoverTime, 0);
    return hearts;
}

bool HeartRules::spend() {
    const int hearts = recount();
    if (hearts == 0)
        return false;
    // The hearts first: the time pushed a period further then stays within what they allow.
    GameModel::setPPValue(PlayerKeys::kHeart, hearts - 1);
    int64_t recoverTime = GameModel::getPPValue(PlayerKeys::kRecoverTime);
    GameModel::setPPValue(
        "RecoverTime", saturatedAdd(std::max(recoverTime, engine::Clock::now()), kSecondsPerHeart));
    recount();
    return true;
}

void HeartRules::refill() {
    GameModel::setPPValue(PlayerKeys::kRecoverTime, 0);
    GameModel::setPPValue(PlayerKeys::kHeart, kMaxHearts);
}

int64_t HeartRules::secondsToNextHeart() {
    int64_t remaining = secondsToFull();
    if (remaining == 0)
        return 0;
    // At an exact multiple the heart due now has just come back; the next is a full period away.
    return (remaining - 1) % kSecondsPerHeart + 1;
}
