#pragma once

#include "kit/ZelkBaseManager.h"

// The "StageDefeat" table of "new.db": one row per stage lost since its last clear, made when
// the first such defeat comes.
class StageDefeatManager : public ZelkBaseManager {
  public:
    static StageDefeatManager* create();

    bool init() override;
    bool createTable() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    StageDefeatManager() = default;
};
