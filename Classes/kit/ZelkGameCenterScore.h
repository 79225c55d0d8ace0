#pragma once

#include "engine/base/Ref.h"

// A leaderboard score; nothing is known about one on these platforms.
class ZelkGameCenterScore : public engine::Ref {
  public:
    static ZelkGameCenterScore* create();
    virtual bool init() { return true; }

  private:
    ZelkGameCenterScore() = default;
};
