#pragma once

#include <cstdint>

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One named 64-bit value of the player's state.
class PlayerPrameter : public ZelkBaseEntity {
  public:
    static PlayerPrameter* create();

    void setName(engine::String* name) { setObject(name, "name"); }
    int64_t getValue() const;
    void setValue(int64_t value);

  private:
    PlayerPrameter() = default;
};
