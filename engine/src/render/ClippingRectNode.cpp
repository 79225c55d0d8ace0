/*
 * Draws its subtree clipped to a rectangle given in the node's own coordinates. visit pushes the
 * rectangle as a scissor, lets Node::visit draw and pops it again.
 */
#include "engine/render/ClippingRectNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectNode* ClippingRectNode::create() {
    auto* node = new ClippingRectNode();
    return finishCreate(node, node->init());
}

ClippingRectNode* ClippingRectNode::create(const Rect& clippingRegion) {
    ClippingRectNode* node = create();
    if (node)
        node->setClippingRegion(clippingRegion);
    return node;
}

void ClippingRectNode::visit(Renderer* renderer, const AffineTransform& parentToWorld,
                             uint8_t parentOpacity, Color3B parentColor) {
    if (!isVisible())
        return;
    if (!renderer || !clippingEnabled_) {
        Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
        return;
    }
    const AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
    renderer->pushScissor(toWorld.apply(clippingRegion_));
    // Takes the parent's transform, not toWorld, or this node's own transform would be applied
    // twice. The push and the pop must stay paired around it.
    Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
    renderer->popScissor();
}

}  // namespace engine
