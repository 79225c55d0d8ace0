#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Rewards from the server. The jewels, the flag that stops a second payment and the claim
// that asked for the reward (ClaimBook) are written in one transaction, so a reward is paid
// whole and once or not at all; an amount of 0 or below pays nothing but still clears its
// flag. Each returns the jewels paid (0 for nothing to pay), or nothing when the change could
// not be stored.
class RewardPayments {
  public:
    RewardPayments() = delete;

    // The open push-present claim's jewels (else "PushPresent") into "Jewel", and
    // "PushPresent" back to 0.
    static std::optional<int64_t> payPushPresent();
    // The present's jewels, while its gettable flag is set.
    static std::optional<int64_t> payPresent(const std::string& presentId);
    // Clears the present's flag and closes its claim without paying (a refusal).
    static bool refusePresent(const std::string& presentId);
    // The promoted app's jewels, while its gettable flag is set.
    static std::optional<int64_t> payAppToApp(const std::string& appName);
    // The invitation's jewels, while "Invitation" is 0; it becomes 1.
    static std::optional<int64_t> payInvitation(int64_t jewels);
    // Closes a claim the server refused for a reason of its own.
    static bool giveUpClaim(const std::string& kind, const std::string& key);
};
