#pragma once

#include "engine/platform/PlatformCall.h"

namespace engine {

// The page around the game, in a browser: the desktop platform side offers it each call
// first, and it answers those a browser does its own way (sharing a picture, the store's
// kind). Elsewhere there is no page and every call stays with the desktop side.
class PagePlatform {
  public:
    // True, with the page's answer in `result`, when the page handled the call.
    static bool handle(const PlatformCall& call, PlatformResult& result);
};

}  // namespace engine
