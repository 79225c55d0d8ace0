#pragma once

#include "kit/ZelkBaseManager.h"

// The "WavaData" table of "new.db"; its rows come back as WaveData records.
class WaveDataManager : public ZelkBaseManager {
  public:
    static WaveDataManager* create();

    bool init() override;
    bool createTable() override;
    bool runAfterCreateTableOnce() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    WaveDataManager() = default;
};
