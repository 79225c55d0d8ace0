/*
 * Declines every call by returning false, leaving the result untouched.
 */
#include "engine/platform/PagePlatform.h"

namespace engine {

bool PagePlatform::handle(const PlatformCall&, PlatformResult&) {
    return false;
}

}  // namespace engine
