// In a browser a blocking loop would freeze the tab: the page's animation frames call step()
// instead, and the call that starts them never returns, so what main() holds stays alive.
#include <emscripten.h>

#include "engine/backend/SdlBackend.h"

namespace engine {

void SdlBackend::runLoop() {
    emscripten_set_main_loop_arg(
        [](void* backend) {
            if (!static_cast<SdlBackend*>(backend)->step())
                emscripten_cancel_main_loop();
        },
        this, 0, 1);
}

}  // namespace engine
