// The page's script mirrors the data folder into IndexedDB; it coalesces requests that come
// while a copy is being written and writes once more after it.
#include "engine/platform/DataFolderWatch.h"

extern "C" void kavostaDataChanged();

namespace engine {

void DataFolderWatch::changed() {
    kavostaDataChanged();
}

bool DataFolderWatch::hasCopy() {
    return true;
}

}  // namespace engine
