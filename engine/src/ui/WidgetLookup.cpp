#include "engine/ui/WidgetLookup.h"

#include <functional>

#include "engine/render/ClippingRectNode.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TrueTypeLabel.h"

namespace engine {
namespace {

// Shown nodes in drawing order: children behind (z < 0), the node, the rest.
void visitShown(Node* node, const std::function<void(Node*)>& visit) {
    if (!node || !node->isVisible())
        return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        visitShown(children[i], visit);
    visit(node);
    for (; i < children.size(); ++i)
        visitShown(children[i], visit);
}

bool showsText(const Node* node, const std::string& text) {
    if (const auto* label = dynamic_cast<const LabelBMFont*>(node))
        return label->getString() == text;
    if (const auto* label = dynamic_cast<const TrueTypeLabel*>(node))
        return label->getString() == text;
    return false;
}

MenuItem* outermostItemAbove(Node* node, const Node* root) {
    MenuItem* found = nullptr;
    for (Node* n = node; n; n = n->getParent()) {
        if (auto* item = dynamic_cast<MenuItem*>(n))
            found = item;
        if (n == root)
            break;
    }
    return found;
}

// False when a clipping ancestor cuts the point away: the player cannot see it there.
bool isInsideEveryClip(const Node* node, Point point) {
    for (const Node* n = node->getParent(); n; n = n->getParent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(n);
            view && view->isClippingToBounds() && !view->getViewRect().containsPoint(point))
            return false;
        if (const auto* clip = dynamic_cast<const ClippingRectNode*>(n);
            clip && clip->isClippingEnabled() &&
            !clip->nodeToWorldTransform().apply(clip->getClippingRegion()).containsPoint(point))
            return false;
    }
    return true;
}

}  // namespace

MenuItem* WidgetLookup::menuItemWithText(Node* root, const std::string& text) {
    MenuItem* found = nullptr;
    visitShown(root, [&](Node* node) {
        if (showsText(node, text)) {
            MenuItem* item = outermostItemAbove(node, root);
            if (item && isInsideEveryClip(item, worldCentre(item)))
                found = item;
        }
    });
    return found;
}

std::vector<EditBox*> WidgetLookup::editBoxes(Node* root) {
    std::vector<EditBox*> boxes;
    visitShown(root, [&](Node* node) {
        if (auto* box = dynamic_cast<EditBox*>(node))
            boxes.push_back(box);
    });
    return boxes;
}

EditBox* WidgetLookup::editBoxForTyping(Node* root) {
    const std::vector<EditBox*> boxes = editBoxes(root);
    for (EditBox* box : boxes) {
        if (box->isEditing())
            return box;
    }
    return boxes.size() == 1 ? boxes.front() : nullptr;
}

Point WidgetLookup::worldCentre(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
}

}  // namespace engine
