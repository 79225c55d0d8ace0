#pragma once

#include "ZelkAlertView.h"

namespace engine {
class Layer;
}

// What the player is told when a change that was to be stored could not be committed.
class SaveFailedAlert {
  public:
    SaveFailedAlert() = delete;

    // Logs one line naming `what` and opens the "ALERT_SAVE_FAILED" alert over `parent`
    // (OK alone), or over the running top layer when `parent` is null.
    static void show(const char* what, engine::Layer* parent = nullptr,
                     AlertCallback okCallback = nullptr);
};
