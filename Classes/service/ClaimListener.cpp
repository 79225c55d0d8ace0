/*
 * Keeps a plain pointer to the one current listener; subscribing replaces it, and nothing here
 * deletes it.
 */
#include "service/ClaimListener.h"

namespace {

ClaimListener* subscribed = nullptr;

}  // namespace

ClaimListener* ClaimListener::current() {
    return subscribed;
}

void ClaimListener::subscribe(ClaimListener* listener) {
    subscribed = listener;
}

void ClaimListener::unsubscribe(ClaimListener* listener) {
    if (subscribed == listener)
        subscribed = nullptr;
}
