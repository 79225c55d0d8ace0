#pragma once

#include <typeinfo>

#include "engine/scene/Node.h"

// True when `node` is a T itself and not a subclass of it: a scene picks its own figures (or
// its own kind of top layer) out of its children this way, so a subclass that plays another
// part is never taken for one of them. A null node is none.
template <typename T>
bool isExactly(const engine::Node* node) {
    return node && typeid(*node) == typeid(T);
}
