#include "engine/platform/ResourceDelivery.h"

namespace engine {

// The resource folder is on disk whole.
bool ResourceDelivery::startsIncomplete() {
    return false;
}

}  // namespace engine
