#pragma once

#include "kit/ZelkBaseManager.h"

// The "StageData" table of "new.db"; its rows come back as StageData records.
class StageDataManager : public ZelkBaseManager {
  public:
    static StageDataManager* create();

    bool init() override;
    bool createTable() override;
    bool runAfterCreateTableOnce() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    StageDataManager() = default;
};
