#pragma once

#include <string>

// Local notifications.
class ZelkLocalPushLauncher {
  public:
    ZelkLocalPushLauncher() = delete;

    // The platform takes the time as an int: `seconds` is clamped to its range.
    static void pushCreate(int identifier, long seconds, const std::string& text);
    static void pushKill(int identifier);
};
