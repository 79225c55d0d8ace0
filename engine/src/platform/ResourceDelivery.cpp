/*
 * Holds tasks back until the resources have arrived. One state serves the whole process:
 * whenComplete runs a task at once or queues it, arrived runs the queue in order, and expectMore
 * makes later tasks wait again.
 */
#include "engine/platform/ResourceDelivery.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Delivery {
    bool complete;
    std::vector<std::function<void()>> waiting;
};

Delivery& delivery(bool startsIncomplete) {
    // The argument counts at the first call alone, which builds the state; later calls pass it
    // without effect.
    static Delivery state{!startsIncomplete, {}};
    return state;
}

}  // namespace

bool ResourceDelivery::isComplete() {
    return delivery(startsIncomplete()).complete;
}

void ResourceDelivery::whenComplete(std::function<void()> done) {
    Delivery& state = delivery(startsIncomplete());
    if (state.complete)
        done();
    else
        state.waiting.push_back(std::move(done));
}

bool ResourceDelivery::isAwaited() {
    return !delivery(startsIncomplete()).waiting.empty();
}

void ResourceDelivery::expectMore() {
    delivery(startsIncomplete()).complete = false;
}

void ResourceDelivery::arrived() {
    Delivery& state = delivery(startsIncomplete());
    // Set before the tasks run, so a task that calls whenComplete has its follow-up run at once.
    state.complete = true;
    // A task may wait again (after another expectMore); it then joins the next round.
    std::vector<std::function<void()>> waiting = std::move(state.waiting);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    state.waiting.clear();
    for (std::function<void()>& done : waiting)
        done();
}

}  // namespace engine
