#pragma once

#include "kit/ZelkBaseManager.h"

// The "EnemyData" table of "new.db"; its rows come back as EnemyData records.
class EnemyDataManager : public ZelkBaseManager {
  public:
    static EnemyDataManager* create();

    bool init() override;
    bool createTable() override;
    bool runAfterCreateTableOnce() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    EnemyDataManager() = default;
};
