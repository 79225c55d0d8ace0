#pragma once

#include <string>

// Analytics events and page views.
class ZelkTrackerLauncher {
  public:
    ZelkTrackerLauncher() = delete;

    // type "Event" for events, "ContentView" for page views.
    static void trackLog(const std::string& type, const std::string& category,
                         const std::string& action, const std::string& label);
};
