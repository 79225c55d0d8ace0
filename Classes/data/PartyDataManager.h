#pragma once

#include "kit/ZelkBaseManager.h"

// The "PartyData" table of "new.db"; its rows come back as PartyData records.
class PartyDataManager : public ZelkBaseManager {
  public:
    static PartyDataManager* create();

    bool init() override;
    bool createTable() override;
    bool runAfterCreateTableOnce() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    PartyDataManager() = default;
};
