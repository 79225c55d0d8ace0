// The page fetches the resources the menu does not need after the first frame (scripted runs
// load them before main()), and says when they are in.
#include <emscripten.h>

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/ResourceDelivery.h"

extern "C" int kavostaResourcesPending();

namespace engine {

bool ResourceDelivery::startsIncomplete() {
    return kavostaResourcesPending() != 0;
}

}  // namespace engine

// Called by the page from a fetch's callback, between frames: what waited runs in the next.
extern "C" EMSCRIPTEN_KEEPALIVE void kavostaResourcesArrived() {
    engine::MainThreadQueue::instance().post([] { engine::ResourceDelivery::arrived(); });
}
