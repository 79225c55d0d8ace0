#pragma once

#include "kit/ZelkBaseManager.h"

// The "ServerClaim" table of "new.db"; its rows come back as ServerClaim records.
class ServerClaimManager : public ZelkBaseManager {
  public:
    static ServerClaimManager* create();

    bool init() override;
    bool createTable() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    ServerClaimManager() = default;
};
