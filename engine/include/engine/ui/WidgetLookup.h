#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/ui/KeyShortcut.h"

namespace engine {

class EditBox;
class MenuItem;
class Node;
class ScrollView;

// Finds widgets in a node tree the way a player sees them, for scripted runs and the
// desktop's keys and wheel. A node is shown when it and every ancestor are visible with a
// non-zero scale, the opacity that reaches it is not zero, and no clipping ancestor (a
// scroll view, a clipping node) cuts its centre away.
class WidgetLookup {
  public:
    static bool isShown(const Node* node);
    // The menu item showing a label (bitmap-font or TrueType) whose text is `text`;
    // of several, the one drawn last, which is on top. For an item inside another
    // item (a toggle's sub-item) the outer one, which its menu presses. Null if none.
    static MenuItem* menuItemWithText(Node* root, const std::string& text);
    // The shown node answering `shortcut` that is drawn last, or null.
    static KeyShortcutTarget* shortcutTarget(Node* root, KeyShortcut shortcut);
    // The shown scroll view drawn last whose view holds `worldPoint`, or null.
    static ScrollView* scrollViewAt(Node* root, Point worldPoint);
    // The edit boxes under `root` in drawing order.
    static std::vector<EditBox*> editBoxes(Node* root);
    // The box being edited if it is under `root`, else the only box there; null when
    // there is none or several.
    static EditBox* editBoxForTyping(Node* root);
    // The centre of a node's content in world coordinates, where a tap hits it.
    static Point worldCentre(const Node* node);
};

}  // namespace engine
