#pragma once

#include <string>

namespace engine {

class EditBox;

// Told what happens to an edit box's text. Pressing return on a single-line box
// calls editBoxReturn, then editBoxEditingDidEnd.
class EditBoxDelegate {
  public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

}  // namespace engine
