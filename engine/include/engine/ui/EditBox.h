#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {

class EditBoxDelegate;
class NineSliceSprite;
class TrueTypeLabel;

enum class EditBoxInputMode {
    // Line breaks are kept; return starts a new line.
    Any,
    // Line breaks are dropped; return ends the entry.
    SingleLine,
};

// The label of the phone keyboard's return key; the desktop keyboard has none.
enum class EditBoxReturnType { Default, Done, Send, Search, Go };

// A box of text the player can type into. A tap on it starts editing (one box at a
// time has the focus); a touch elsewhere, or return on a single-line box, ends it.
// On the desktop the keys come from SDL's text-input and key events while the box
// has the focus. The text never holds more than the maximum length, counted in
// characters, nor a line break in single-line mode. Text that does not fit shows
// its end.
class EditBox : public Layer {
  public:
    static constexpr float kDefaultFontSize = 16;
    static constexpr float kTextPadding = 4;

    // `background` is stretched to `size`. Null with a log line when the picture or
    // the fallback font is missing.
    static EditBox* create(const Size& size, const std::string& backgroundFile);
    static EditBox* create(const Size& size, NineSliceSprite* background);
    ~EditBox() override;
    virtual bool initWithSizeAndBackground(const Size& size, NineSliceSprite* background);

    // Sets the text as if typed at once: cut to the limits, and the delegate is told
    // when it changed.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // Shown, in the placeholder colour, while the text is empty.
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeHolder_; }
    // A name FontLocator can find; `size` in points. Keeps the old font if it cannot be opened.
    void setFont(const std::string& name, float size);
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return fontColor_; }
    void setPlaceholderFontColor(const Color3B& color);
    const Color3B& getPlaceholderFontColor() const { return placeholderColor_; }
    // In characters; 0 for no limit. Cuts a longer text.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(EditBoxInputMode mode);
    EditBoxInputMode getInputMode() const { return inputMode_; }
    void setReturnType(EditBoxReturnType type) { returnType_ = type; }
    EditBoxReturnType getReturnType() const { return returnType_; }
    // Not retained; normally the layer that holds the box.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    NineSliceSprite* getBackground() const { return background_; }

    // Takes the focus from any other box and opens the keyboard.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return focused_ == this; }
    // The box being edited, or null.
    static EditBox* getFocused() { return focused_; }

    // The keyboard's input while editing; ignored otherwise.
    void insertText(const std::string& text);
    void deleteBackward();
    void pressReturn();

    void setContentSize(const Size& size) override;
    bool touchBegan(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void onExit() override;

  protected:
    EditBox() = default;

  private:
    bool containsTouch(const Touch* touch) const;
    std::string limited(const std::string& text) const;
    void changeText(const std::string& text);
    void stopKeyboard();
    void refreshLabel();
    void placeLabel(TrueTypeLabel* label);

    static EditBox* focused_;

    NineSliceSprite* background_ = nullptr;
    TrueTypeLabel* label_ = nullptr;
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    std::string placeHolder_;
    Color3B fontColor_ = Color3B::white();
    Color3B placeholderColor_{128, 128, 128};
    int maxLength_ = 0;
    EditBoxInputMode inputMode_ = EditBoxInputMode::Any;
    EditBoxReturnType returnType_ = EditBoxReturnType::Default;
};

}  // namespace engine
