#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One purchase asked of the store, kept from before the store is asked until its result
// is settled, so a result the store delivers at a later start still finds it.
class StorePurchase : public ZelkBaseEntity {
  public:
    // Open: the store was asked and has not answered; the others are settled.
    enum State : int { kOpen = 0, kCredited = 1, kEnded = 2 };

    static StorePurchase* create();

    engine::String* getProductId() const { return stringForKey("productId"); }
    void setProductId(engine::String* productId) { setObject(productId, "productId"); }
    int getState() const { return integerForKey("state"); }
    void setState(int state) { setIntegerForKey(state, "state"); }

  private:
    StorePurchase() = default;
};
