#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class EditBox;
class MenuItem;
class Node;

// Finds widgets in a node tree the way a player sees them, for scripted runs:
// only nodes that are shown (they and their ancestors visible) count.
class WidgetLookup {
  public:
    // The menu item showing a label (bitmap-font or TrueType) whose text is `text`;
    // of several, the one drawn last, which is on top. For an item inside another
    // item (a toggle's sub-item) the outer one, which its menu presses. An item whose
    // centre a clipping ancestor (a scroll view, a clipping node) cuts away is not shown
    // there. Null if none.
    static MenuItem* menuItemWithText(Node* root, const std::string& text);
    // The edit boxes under `root` in drawing order.
    static std::vector<EditBox*> editBoxes(Node* root);
    // The box being edited if it is under `root`, else the only box there; null when
    // there is none or several.
    static EditBox* editBoxForTyping(Node* root);
    // The centre of a node's content in world coordinates, where a tap hits it.
    static Point worldCentre(const Node* node);
};

}  // namespace engine
