#pragma once

#include "kit/ZelkBaseManager.h"

// The "PlayerParameter" table of "new.db"; its rows come back as PlayerPrameter records.
class PlayerParameterManager : public ZelkBaseManager {
  public:
    static PlayerParameterManager* create();

    bool init() override;
    bool createTable() override;
    bool runAfterCreateTableOnce() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    PlayerParameterManager() = default;
};
