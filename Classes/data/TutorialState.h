#pragma once

#include "kit/ZelkBaseEntity.h"

// The one row of the first-start tutorial's progress: which of its steps are behind the
// player, each 0 or 1.
class TutorialState : public ZelkBaseEntity {
  public:
    static TutorialState* create();

    int getWelcome() const { return integerForKey("welcome"); }
    void setWelcome(int seen) { setIntegerForKey(seen, "welcome"); }
    int getFirstClear() const { return integerForKey("firstClear"); }
    void setFirstClear(int cleared) { setIntegerForKey(cleared, "firstClear"); }
    int getSlotLevelUp() const { return integerForKey("slotLevelUp"); }
    void setSlotLevelUp(int done) { setIntegerForKey(done, "slotLevelUp"); }
    int getPartyLevelUp() const { return integerForKey("partyLevelUp"); }
    void setPartyLevelUp(int done) { setIntegerForKey(done, "partyLevelUp"); }

  private:
    TutorialState() = default;
};
