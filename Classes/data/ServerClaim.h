#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One claim of a server reward (a present, the push present, an invitation), stored before
// it is sent and closed in the transaction that credits it or gives it up, so a claim the
// server granted while its answer was lost is still credited, once.
class ServerClaim : public ZelkBaseEntity {
  public:
    static ServerClaim* create();

    engine::String* getKind() const { return stringForKey("kind"); }
    // The present's id, the inviter's id; empty for the push present.
    engine::String* getClaimKey() const { return stringForKey("claimKey"); }

  private:
    ServerClaim() = default;
};
