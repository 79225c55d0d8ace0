#pragma once

#include <functional>

#include "engine/platform/DesktopPlatform.h"

// The desktop platform side as the game's configuration describes it.
class DesktopPlatformSetup {
  public:
    // Reads the configuration again; `openUrls` false keeps URLs recorded only (headless).
    // `quit` ends the run when the player answers the quit question.
    static engine::DesktopPlatformConfig fromGameConfig(bool openUrls, std::function<void()> quit);
    // Makes it the platform bridge's transport.
    static void install(bool openUrls, std::function<void()> quit = {});
};
