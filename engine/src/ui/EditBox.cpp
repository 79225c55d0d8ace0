/*
 * Implements a text field made of a stretched background and a label, fed by SDL keyboard events.
 * At most one box has the focus; a shared pointer names it, and the event watch passes typed text,
 * backspace and return to it. Edits go through limited(), which applies the mode and length rules,
 * and then changeText(), which stores the text, redraws the label and tells the delegate. A
 * delegate may drop the box while being told, so the box retains itself around those calls.
 */
#include "engine/ui/EditBox.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/TrueTypeLabel.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. In C3 A9 (é) the first byte starts a character
// and the second does not.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The first `count` characters of UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts where the character after the last wanted one starts. For "aéb" and count 2, that
        // is b at byte 3, so the three bytes of "aé" are kept.
        if (startsCharacter(text[i]) && seen++ == count)
            return text.substr(0, i);
    }
    return text;
}

// Installed while a box has the focus. SDL calls it as each event is queued, so
// the keys reach the box without the backend knowing about edit boxes. Keyboard
// events are queued on the game thread; other threads' events are left alone.
int watchKeyboard(void*, SDL_Event* event) {
    if (event->type == SDL_TEXTINPUT) {
        if (EditBox* box = EditBox::getFocused())
            box->insertText(event->text.text);
    } else if (event->type == SDL_KEYDOWN) {
        EditBox* box = EditBox::getFocused();
        const SDL_Keycode key = event->key.keysym.sym;
        if (box && key == SDLK_BACKSPACE)
            box->deleteBackward();
        else if (box && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
            box->pressReturn();
    }
    // SDL ignores the result of an event watch, so the event stays in the queue for others.
    return 0;
}

}  // namespace

// Shared by all boxes and not retained, which is why the destructor and onExit() must give up the
// focus.
EditBox* EditBox::focused_ = nullptr;

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile) {
    NineSliceSprite* background = NineSliceSprite::create(backgroundFile);
    return background ? create(size, background) : nullptr;
}

EditBox* EditBox::create(const Size& size, NineSliceSprite* background) {
    auto* box = new EditBox();
    return finishCreate(box, box->initWithSizeAndBackground(size, background));
}

EditBox::~EditBox() {
    if (focused_ == this)
        stopKeyboard();
}

// The parts are created and added first; the final setContentSize() then sizes the background and
// lays out the label in one go.
bool EditBox::initWithSizeAndBackground(const Size& size, NineSliceSprite* background) {
    if (!background || !Layer::init())
        return false;
    TrueTypeLabel* label = TrueTypeLabel::create("", FontLocator::kFallbackFont, kDefaultFontSize);
    if (!label)
        return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    background_ = background;
    background_->setAnchorPoint(Point());
    background_->setPosition(Point());
    addChild(background_, -1);
    placeLabel(label);
    setContentSize(size);
    return true;
}

// Also serves setFont(): the old label leaves the tree before the new one takes over its pointer.
void EditBox::placeLabel(TrueTypeLabel* label) {
    if (label_)
        removeChild(label_, true);
    label_ = label;
    // Left edge, middle height: this matches the position set in refreshLabel().
    label_->setAnchorPoint(Point(0, 0.5f));
    addChild(label_, 1);
    refreshLabel();
}

// The null checks let this run before the background and label exist.
void EditBox::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    if (background_)
        background_->setContentSize(size);
    refreshLabel();
}

void EditBox::setText(const std::string& text) {
    changeText(limited(text));
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeHolder_ = text;
    refreshLabel();
}

// If no label can be made with the font, the old one stays.
void EditBox::setFont(const std::string& name, float size) {
    if (TrueTypeLabel* label = TrueTypeLabel::create("", name, size))
        placeLabel(label);
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    refreshLabel();
}

void EditBox::setMaxLength(int length) {
    // Zero means no limit, and negative values count as zero. Text already in the box is cut at
    // once.
    maxLength_ = std::max(length, 0);
    changeText(limited(text_));
}

void EditBox::setInputMode(EditBoxInputMode mode) {
    inputMode_ = mode;
    changeText(limited(text_));
    // changeText() does nothing when the text stays the same, but wrapping depends on the mode, so
    // the label is refreshed regardless.
    refreshLabel();
}

std::string EditBox::limited(const std::string& text) const {
    std::string result = text;
    // Line breaks go before the length is counted, so they use up none of it: "ab\ncd" with a
    // limit of 4 gives "abcd".
    if (inputMode_ == EditBoxInputMode::SingleLine)
        std::erase_if(result, [](char c) { return c == '\n' || c == '\r'; });
    if (maxLength_ > 0)
        result = firstCharacters(result, static_cast<std::size_t>(maxLength_));
    return result;
}

void EditBox::changeText(const std::string& text) {
    // Unchanged text is not reported, which also ends the recursion when a delegate sets the same
    // text again.
    if (text == text_)
        return;
    text_ = text;
    refreshLabel();
    if (delegate_) {
        retain();
        delegate_->editBoxTextChanged(this, text_);
        release();
    }
}

// Text too long for the box shows its end: the last characters of a line, the last
// lines of wrapped text.
void EditBox::refreshLabel() {
    if (!label_)
        return;
    const Size size = getContentSize();
    const float width = std::max(size.width - 2 * kTextPadding, 0.0f);
    const float height = std::max(size.height - 2 * kTextPadding, 0.0f);
    const bool wraps = inputMode_ == EditBoxInputMode::Any;
    label_->setWrapWidth(wraps ? width : 0);
    label_->setString(text_.empty() ? placeHolder_ : text_);
    label_->setColor(text_.empty() ? placeholderColor_ : fontColor_);
    label_->setPosition(Point(kTextPadding, size.height / 2));
    // With no texture there is no part of it to select.
    if (!label_->getTexture())
        return;
    const Size text = label_->getTextSize();
    Rect shown(Point(), text);
    // Text 300 wide in a space of 200 gives a rectangle from x 100, so the last 200 are shown.
    if (!wraps && text.width > width)
        shown = Rect(text.width - width, 0, width, text.height);
    else if (wraps && text.height > height)
        shown = Rect(0, text.height - height, text.width, height);
    label_->setTextureRect(shown);
}

void EditBox::beginEditing() {
    if (focused_ == this)
        return;
    // The other box must finish before `focused_` is set, because its stopKeyboard() clears the
    // pointer.
    if (focused_)
        focused_->endEditing();
    focused_ = this;
    SDL_AddEventWatch(watchKeyboard, nullptr);
    SDL_StartTextInput();
    if (delegate_) {
        retain();
        delegate_->editBoxEditingDidBegin(this);
        release();
    }
}

void EditBox::endEditing() {
    if (focused_ != this)
        return;
    // The focus is given up before the delegate hears of it, so the delegate may start editing
    // again from its call-back.
    stopKeyboard();
    if (delegate_) {
        retain();
        delegate_->editBoxEditingDidEnd(this);
        release();
    }
}

// Does not check who has the focus; callers must make sure it is this box, or another one would
// lose it.
void EditBox::stopKeyboard() {
    SDL_StopTextInput();
    SDL_DelEventWatch(watchKeyboard, nullptr);
    focused_ = nullptr;
}

// Typing appends at the end. In a full box the limit cuts the addition off again, and changeText()
// sees no change.
void EditBox::insertText(const std::string& text) {
    if (isEditing())
        changeText(limited(text_ + text));
}

void EditBox::deleteBackward() {
    if (!isEditing() || text_.empty())
        return;
    std::size_t last = text_.size() - 1;
    // Steps back over continuation bytes so that a whole character goes: in "aé" `last` moves from
    // byte 2 to byte 1, leaving "a".
    while (last > 0 && !startsCharacter(text_[last]))
        --last;
    changeText(text_.substr(0, last));
}

void EditBox::pressReturn() {
    if (!isEditing())
        return;
    if (inputMode_ == EditBoxInputMode::Any) {
        insertText("\n");
        return;
    }
    // Held across both delegate calls, because either may drop the box. If the first one already
    // ended the editing, endEditing() returns at once.
    retain();
    if (delegate_)
        delegate_->editBoxReturn(this);
    endEditing();
    release();
}

bool EditBox::containsTouch(const Touch* touch) const {
    // A hidden ancestor hides the box too, though its own flag still says visible.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return Rect(Point(), getContentSize()).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool EditBox::touchBegan(Touch* touch) {
    if (containsTouch(touch))
        return true;
    // A press anywhere outside ends the editing.
    endEditing();
    return false;
}

void EditBox::touchEnded(Touch* touch) {
    // The release must be inside as well, so a finger that slides off does not open the keyboard.
    if (containsTouch(touch))
        beginEditing();
}

// Leaving the screen is not the player finishing the entry: the delegate is not told.
void EditBox::onExit() {
    if (focused_ == this)
        stopKeyboard();
    Layer::onExit();
}

}  // namespace engine
