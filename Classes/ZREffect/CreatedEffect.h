#pragma once

#include "engine/base/Ref.h"

// The `create()` every effect class has: constructs an E, initialises it and autoreleases
// it, or destroys it and returns null when its initialisation fails. An effect derives from
// CreatedEffect<itself, BaseEffect or BaseEffectManager> and befriends it, so that its
// constructor stays protected and the class states only what makes it that effect.
template <typename E, typename Base>
class CreatedEffect : public Base {
  public:
    static E* create() {
        auto* effect = new E();
        return engine::finishCreate(effect, effect->init());
    }

  protected:
    using Base::Base;
};
