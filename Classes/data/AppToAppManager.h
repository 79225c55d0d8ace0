#pragma once

#include "kit/ZelkBaseManager.h"

// The "AppToApp" table of "new.db"; its rows come back as AppToApp records.
class AppToAppManager : public ZelkBaseManager {
  public:
    static AppToAppManager* create();

    bool init() override;
    bool createTable() override;
    bool runAfterCreateTableOnce() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    AppToAppManager() = default;
};
