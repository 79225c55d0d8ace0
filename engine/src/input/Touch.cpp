/*
 * Keeps a touch's start, previous and current positions; moving shifts current into previous.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch::Touch(int id, Point location)
    : id_(id), start_(location), previous_(location), location_(location) {}

void Touch::moveTo(Point location) {
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
