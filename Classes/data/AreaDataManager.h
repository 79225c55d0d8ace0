#pragma once

#include "kit/ZelkBaseManager.h"

// The "AreaData" table of "new.db"; its rows come back as AreaData records.
class AreaDataManager : public ZelkBaseManager {
  public:
    static AreaDataManager* create();

    bool init() override;
    bool createTable() override;
    bool runAfterCreateTableOnce() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    AreaDataManager() = default;
};
