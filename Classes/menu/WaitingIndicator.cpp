/*
 * Checks every frame whether a request or resource is awaited, and shows and turns the ring
 * accordingly.
 */
#include "menu/WaitingIndicator.h"

#include "engine/platform/ResourceDelivery.h"
#include "kit/ZelkNetworking.h"

namespace {

// Twelve dots, so a twelfth of a turn at a time reads as the ring moving on.
constexpr float kTurnStep = 30;
constexpr float kTurnInterval = 1.0f / 12;

}  // namespace

WaitingIndicator* WaitingIndicator::create() {
    auto* indicator = new WaitingIndicator();
    return engine::finishCreate(indicator, indicator->init());
}

bool WaitingIndicator::init() {
    if (!initWithFile("Icon_Wait.png"))
        return false;
    setVisible(false);
    scheduleUpdate();
    return true;
}

void WaitingIndicator::update(float dt) {
    if (ZelkNetworking::getRequestsInFlight() == 0 && !engine::ResourceDelivery::isAwaited()) {
        // Each wait is timed from zero, so short ones never add up to kShowAfter.
        waited_ = 0;
        setVisible(false);
        return;
    }
    waited_ += dt;
    setVisible(waited_ > kShowAfter);
    turnClock_ += dt;
    // A long frame catches up on its missed steps: 0.26 seconds makes three, a quarter turn.
    while (turnClock_ >= kTurnInterval) {
        turnClock_ -= kTurnInterval;
        setRotation(getRotation() + kTurnStep >= 360 ? 0 : getRotation() + kTurnStep);
    }
}
