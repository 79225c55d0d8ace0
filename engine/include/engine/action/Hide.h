/*
 * An action of no duration whose effect on its target is made in update().
 */
#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
  public:
    static Hide* create();
    void update(double progress) override;

  private:
    Hide() = default;
};

}  // namespace engine
