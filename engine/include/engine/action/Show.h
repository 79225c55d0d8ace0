/*
 * An instant action obtained through create() that does its work in update().
 */
#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
  public:
    static Show* create();
    void update(double progress) override;

  private:
    Show() = default;
};

}  // namespace engine
