/*
 * Creates tutorial records, handing init()'s result to engine::finishCreate().
 */
#include "data/TutorialState.h"

TutorialState* TutorialState::create() {
    auto* record = new TutorialState();
    return engine::finishCreate(record, record->init());
}
