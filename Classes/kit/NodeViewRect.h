#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// Where a node's content shows on the window: its origin in world coordinates and its
// content size times the scales of the node and all its ancestors. A mirrored (negative)
// scale moves the origin to the other edge, so the rectangle's size is never negative.
engine::Rect nodeViewRect(const engine::Node* node);
