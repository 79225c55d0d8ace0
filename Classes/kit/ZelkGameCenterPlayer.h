#pragma once

#include "engine/base/Ref.h"

// A leaderboard player; nothing is known about one on these platforms.
class ZelkGameCenterPlayer : public engine::Ref {
  public:
    static ZelkGameCenterPlayer* create();
    virtual bool init() { return true; }

  private:
    ZelkGameCenterPlayer() = default;
};
