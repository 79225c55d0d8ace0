#pragma once

#include "kit/ZelkBaseManager.h"

// The "Present" table of "new.db"; its rows come back as Present records.
class PresentManager : public ZelkBaseManager {
  public:
    static PresentManager* create();

    bool init() override;
    bool createTable() override;
    bool runAfterCreateTableOnce() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    PresentManager() = default;
};
