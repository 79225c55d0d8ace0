#pragma once

#include "engine/platform/DesktopPlatform.h"

// The desktop platform side as the game's configuration describes it.
class DesktopPlatformSetup {
  public:
    // Reads the configuration again; `openUrls` false keeps URLs recorded only (headless).
    static engine::DesktopPlatformConfig fromGameConfig(bool openUrls);
    // Makes it the platform bridge's transport.
    static void install(bool openUrls);
};
