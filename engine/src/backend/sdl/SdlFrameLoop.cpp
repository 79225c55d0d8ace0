// The desktop's frame loop: blocking, paced by vsync or by sleeping out the rest of a frame.
#include <SDL.h>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Director.h"

namespace engine {
namespace {

constexpr Uint32 kFrameMilliseconds = 16;
constexpr int kIdleWaitMilliseconds = 100;

}  // namespace

void SdlBackend::runLoop() {
    for (;;) {
        // A stopped frame loop (the game in the background) waits for events instead of spinning.
        if (!Director::instance().isAnimating())
            SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
        const Uint32 frameStart = SDL_GetTicks();
        if (!step())
            return;
        if (!vsync_) {
            const Uint32 spent = SDL_GetTicks() - frameStart;
            if (spent < kFrameMilliseconds)
                SDL_Delay(kFrameMilliseconds - spent);
        }
    }
}

}  // namespace engine
