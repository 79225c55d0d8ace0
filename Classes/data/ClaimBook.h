#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZelkBaseManager;

// The server claims this installation has sent and not yet settled, in new.db. A claim is
// opened before it is sent and closed in the transaction that credits its reward (or gives
// the reward up on a refusal), so a claim whose answer was lost or late (the server may
// have granted it) is sent again at the next menu visit or start.
class ClaimBook {
  public:
    ClaimBook() = delete;

    static constexpr const char* kPresent = "present";
    static constexpr const char* kPushPresent = "pushPresent";
    static constexpr const char* kInvitation = "invitation";

    struct Claim {
        std::string kind;
        std::string key;
        int64_t jewels = 0;
        // How often it was sent. A refusal as "already received" of a claim sent before is
        // the grant of an earlier send whose answer was lost; of a first send, it is not.
        int sends = 0;
    };

    // Opens a claim unless one of this kind and key is open already (which stays as it is).
    // False, with one log line, when it could not be stored.
    static bool open(const std::string& kind, const std::string& key, int64_t jewels);
    // The open claim of this kind and key.
    static std::optional<Claim> find(const std::string& kind, const std::string& key);
    // The oldest open claim of this kind, whatever its key.
    static std::optional<Claim> findKind(const std::string& kind);
    static std::vector<Claim> openClaims();
    // Counts one more send of the open claim; false when that could not be stored.
    static bool noteSend(const std::string& kind, const std::string& key);
    // Closes the open claims of the kind (and the key, when not null) on the manager's
    // connection, for a caller that credits or gives up the reward in the same transaction.
    static bool close(ZelkBaseManager* manager, const std::string& kind, const std::string* key);
};
