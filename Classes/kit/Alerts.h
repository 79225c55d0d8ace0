#pragma once

#include <string>

#include "kit/ZelkAlertView.h"

namespace engine {
class Layer;
}  // namespace engine

// The game's modal alerts.
class Alerts {
  public:
    Alerts() = delete;

    // Opens an alert over `parent` (z 999, centred on the window); the chosen button calls
    // its call-back on `parent`. Nothing opens without a parent.
    static void show(AlertCallback okCallback, AlertCallback cancelCallback, engine::Layer* parent,
                     const std::string& text, alertType type);
};
