#include "engine/platform/DataFolderWatch.h"

namespace engine {

// On the desktop the writable directory is the copy that lasts.
void DataFolderWatch::changed() {}

bool DataFolderWatch::hasCopy() {
    return false;
}

}  // namespace engine
