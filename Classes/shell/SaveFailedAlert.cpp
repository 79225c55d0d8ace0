/*
 * Logs a failed save and tells the player through an OK-only alert opened by GameController.
 */
#include "SaveFailedAlert.h"

#include "GameController.h"
#include "LocalizedString.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"

void SaveFailedAlert::show(const char* what, engine::Layer* parent, AlertCallback okCallback) {
    engine::log("%s could not be saved", what ? what : "a change");
    GameController* game = GameController::sharedInstance();
    // The cast leaves parent null when the running scene is not a Layer, and showAlert is then
    // given null.
    if (!parent)
        parent = dynamic_cast<engine::Layer*>(game->getRunningScene());
    game->showAlert(okCallback, nullptr, parent, LocalizedString("ALERT_SAVE_FAILED", ""),
                    alertTypeOk);
}
