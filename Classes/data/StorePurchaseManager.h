#pragma once

#include "kit/ZelkBaseManager.h"

// The "StorePurchase" table of "new.db"; its rows come back as StorePurchase records.
class StorePurchaseManager : public ZelkBaseManager {
  public:
    static StorePurchaseManager* create();

    bool init() override;
    bool createTable() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    StorePurchaseManager() = default;
};
