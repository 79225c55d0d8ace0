/*
 * Creates AppToApp records by construction followed by init().
 */
#include "data/AppToApp.h"

#include "engine/base/String.h"

AppToApp* AppToApp::create() {
    auto* record = new AppToApp();
    return engine::finishCreate(record, record->init());
}
