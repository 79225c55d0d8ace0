#pragma once

#include "kit/ZelkBaseManager.h"

// The "TutorialState" table of "new.db": no row until the player finishes a first step of
// the tutorial, then one.
class TutorialStateManager : public ZelkBaseManager {
  public:
    static TutorialStateManager* create();

    bool init() override;
    bool createTable() override;

  protected:
    ZelkBaseEntity* createRecord() override;

  private:
    TutorialStateManager() = default;
};
