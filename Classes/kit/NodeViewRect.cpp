/*
 * Sizes a node's content by multiplying the scales up its parent chain; the node must not be null,
 * as it is read after the loop.
 */
#include "kit/NodeViewRect.h"

#include "engine/scene/Node.h"

engine::Rect nodeViewRect(const engine::Node* node) {
    float scaleX = 1;
    float scaleY = 1;
    for (const engine::Node* n = node; n; n = n->getParent()) {
        scaleX *= n->getScaleX();
        scaleY *= n->getScaleY();
    }
    engine::Point origin = node->convertToWorldSpace(engine::Point());
    float width = node->getContentSize().width * scaleX;
    float height = node->getContentSize().height * scaleY;
    // An origin x of 100 with width -40 becomes x 60 and width 40.
    if (width < 0) {
        origin.x += width;
        width = -width;
    }
    if (height < 0) {
        origin.y += height;
        height = -height;
    }
    return engine::Rect(origin, engine::Size(width, height));
}
