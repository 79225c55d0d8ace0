/*
 * Finds widgets in a node tree by what the player can see, such as a label's text, a key shortcut
 * or a point on the screen. Most searches run visitShown(), which walks the tree in drawing order
 * and hands over nodes that are visible, scaled and not fully transparent. Since later nodes are
 * drawn on top, searches that overwrite their result end with the topmost match. Clipping is not
 * part of that walk, so searches that care about it also call isInsideEveryClip().
 */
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

constexpr unsigned kOpaque = 255;

bool drawsAtAll(const Node* node) {
    return node->isVisible() && node->getScaleX() != 0 && node->getScaleY() != 0;
}

// The opacity a node is drawn with: its own, times what its cascading parents pass down.
unsigned displayedOpacity(unsigned own, unsigned reaching) {
    // Whole numbers round down: 128 under 128 gives 16384 / 255 = 64, and very faint products
    // become 0, which counts as not shown.
    return own * reaching / kOpaque;
}

// Shown nodes in drawing order: children behind (z < 0), the node, the rest. `reaching` is
// the opacity the ancestors hand down (only those that cascade it do).
void visitShown(Node* node, unsigned reaching, const std::function<void(Node*)>& visit) {
    if (!node || !drawsAtAll(node))
        return;
    const unsigned displayed = displayedOpacity(node->getOpacity(), reaching);
    // A parent that does not cascade passes on full opacity, so its children can show even when it
    // is transparent itself.
    const unsigned passed = node->isCascadeOpacityEnabled() ? displayed : kOpaque;
    // Zero is passed on just when the node cascades and is itself invisible, so nothing below it
    // can show either.
    if (passed == 0)
        return;
    const auto& children = node->getChildren();
    // Stopping at the first child that is not negative relies on the children being sorted by z
    // order.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        visitShown(children[i], passed, visit);
    if (displayed > 0)
        visit(node);
    for (; i < children.size(); ++i)
        visitShown(children[i], passed, visit);
}

void visitShown(Node* root, const std::function<void(Node*)>& visit) {
    visitShown(root, kOpaque, visit);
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
        // The climb goes on after a match, so a label in an item held by a MenuItemToggle yields
        // the toggle, the one whose activation changes the state. It ends at root, which may
        // itself be the result.
        if (auto* item = dynamic_cast<MenuItem*>(n))
            found = item;
        if (n == root)
            break;
    }
    return found;
}

// False when a clipping ancestor cuts the point away: the player cannot see it there.
bool isInsideEveryClip(const Node* node, Point point) {
    // The walk starts at the parent because a node's own clip does not decide whether the node
    // itself is visible. It goes up to the top of the tree, past any search root.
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

bool WidgetLookup::isShown(const Node* node) {
    if (!node)
        return false;
    // Opacity is handed down from the top, but the parents can only be followed upwards, so the
    // path is collected first and then walked in reverse.
    std::vector<const Node*> chain;
    for (const Node* n = node; n; n = n->getParent()) {
        if (!drawsAtAll(n))
            return false;
        chain.push_back(n);
    }
    unsigned reaching = kOpaque;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const unsigned displayed = displayedOpacity((*it)->getOpacity(), reaching);
        // The node's own opacity decides here; whether it cascades matters only to its children.
        if (*it == node)
            return displayed > 0 && isInsideEveryClip(node, worldCentre(node));
        reaching = (*it)->isCascadeOpacityEnabled() ? displayed : kOpaque;
        if (reaching == 0)
            return false;
    }
    return false;
}

MenuItem* WidgetLookup::menuItemWithText(Node* root, const std::string& text) {
    MenuItem* found = nullptr;
    visitShown(root, [&](Node* node) {
        if (showsText(node, text)) {
            MenuItem* item = outermostItemAbove(node, root);
            // The item is tested at its centre, not at the label, so one whose centre is scrolled
            // out of view is passed over even if its text still shows.
            if (item && isInsideEveryClip(item, worldCentre(item)))
                found = item;
        }
    });
    return found;
}

KeyShortcutTarget* WidgetLookup::shortcutTarget(Node* root, KeyShortcut shortcut) {
    KeyShortcutTarget* found = nullptr;
    // Without this check, None would match targets that have no shortcut.
    if (shortcut == KeyShortcut::None)
        return nullptr;
    visitShown(root, [&](Node* node) {
        auto* target = dynamic_cast<KeyShortcutTarget*>(node);
        if (target && target->getKeyShortcut() == shortcut &&
            isInsideEveryClip(node, target->getKeyShortcutPoint()))
            found = target;
    });
    return found;
}

ScrollView* WidgetLookup::scrollViewAt(Node* root, Point worldPoint) {
    ScrollView* found = nullptr;
    visitShown(root, [&](Node* node) {
        auto* view = dynamic_cast<ScrollView*>(node);
        // For nested views the inner one wins, as it is visited after the view around it unless a
        // negative z order puts it behind.
        if (view && view->getViewRect().containsPoint(worldPoint) &&
            isInsideEveryClip(view, worldPoint))
            found = view;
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
    // A box being edited takes the typing. Otherwise the choice must be unambiguous: a single
    // shown box is returned, but two or none give null.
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
